#pragma once
// Test rooms of the party panel, the tension bar and the battle effects (see core/fixtures.h).
#include "battle/panel/panel_state.h"
#include "engine/instance.h"

namespace battle {

// Stands in for the instance that draws the panel: the bottom strip with the party's boxes.
class PanelHost : public eng::Instance, public PanelState {
  ENG_CLASS(PanelHost, eng::Instance)
 public:
  void on_create() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  double bpy = 152;
};

void add_panel_fixture_rooms();

}  // namespace battle
