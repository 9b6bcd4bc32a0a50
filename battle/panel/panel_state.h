#pragma once
// The fields the party panel reads and writes in the instance that draws it (the battle
// controller, the party menu's controller). That class carries them beside its instance parent:
//   class BattleController : public eng::Instance, public battle::PanelState { ... };
#include <array>

#include "engine/instance.h"

namespace battle {

struct PanelState {
  // By hero id - 1 (0 Tarn, 1 Wenda, 2 Oberin).
  std::array<double, 3> havechar{};           // 1 = in the party
  std::array<double, 3> charpos{-1, -1, -1};  // party slot, -1 absent
  std::array<double, 3> hpcolor{};            // the hero's colour
  std::array<double, 3> mmy{};                // how far the hero's panel is raised (0 to -32)
  double chartotal = 0;                       // party size
  double bp = 0;                              // how far the bottom panel has slid in from the bottom edge
  double bpoff = 0;                           // vertical offset of the panel contents (bpy - bp + view y)
  double bcolor = 0;                          // frame colour of panels not in focus
  double xx = 0, yy = 0;                      // the view origin
  // Work fields of the panel and its selection lines.
  double s_siner = 0, charcolor = 0, slmxx = 0, slmyy = 0;

  // Adds the fields to the drawing instance's state dump.
  void panel_fields(eng::FieldSink& f) const;
};

}  // namespace battle
