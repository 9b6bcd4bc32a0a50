#pragma once
// The field dialogue box: a frame at the top or bottom of the view, the writer that types the
// message buffer into it and the speaker's portrait beside the text. A choice box may replace
// the writer and portrait in mid-dialogue; the box itself stays until the last writer is gone.
#include "engine/instance.h"

namespace dialogue {

// Draw order: the box behind the portrait, the portrait behind the text and the choices.
constexpr double kBoxDepth = -1000;
constexpr double kFaceDepth = kBoxDepth - 1;
constexpr double kTextDepth = kBoxDepth - 2;

class Dialoguer : public eng::Instance {
  ENG_CLASS(Dialoguer, eng::Instance)
 public:
  void on_create() override;
  void on_alarm(int n) override;
  void on_user(int n) override;
  void on_draw() override;
  void on_destroy() override;
  void fields(eng::FieldSink& f) const override;

  double side = 1;  // 0 top of the view, 1 bottom
  double active = 0;
  eng::Id writer = eng::noone;
  eng::Id myface = eng::noone;
  double free = 0;       // 1: closing gives the leader back (interact 0)
  double skippable = 1;  // handed to the writer of a bottom box
  double cur_jewel = 0;  // calls of darkbox, which animate its corner jewels
};

// Whether any dialogue box exists.
bool d_ex();

// Run as a box that has just made its writer: the speaker's portrait beside the text.
void facechoice(Dialoguer& d);

// The world scale: 2 in the dark world, else 1.
double world_scale();

}  // namespace dialogue
