#pragma once
// Start-up: the boot object and the scripts that build the whole global state.
#include "core/catalogue/fields.h"
#include "engine/instance.h"

namespace core {

// Stands alone in the first room: builds the global state in its create handler and leaves for
// the next room on its 31st step. The start-up's catalogue lookups run in it.
class Initializer2 : public eng::Instance, public CatalogueFields {
  ENG_CLASS(Initializer2, eng::Instance)
 public:
  double counter = 0;  // steps taken in the boot room

  void on_create() override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;
};

constexpr double kBootSteps = 30;  // the room is left on the step after this many

// Every start value of the global record (the spell and item tables through lookups in the
// caller); then "config_options.ini" and the master volume.
void gamestart(CatalogueFields& caller);
// Every mode switch, clock and mark to 0.
void gamemode();
// Party, hero and boss numbers, run values and starting items, then the stats file.
void zorbosetup(CatalogueFields& caller);
// The debug switch, 0 for the whole run.
double debug_on();
// Frees every music stream and restarts the program from its first room on a fresh state.
void game_restart_true();

}  // namespace core
