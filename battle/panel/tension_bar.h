#pragma once
// The TP gauge at the left edge of the battle screen: the shown percentage, the fill that
// trails a change of TP, the cost preview of the highlighted spell or act, and the marker.
#include "engine/instance.h"

namespace battle {

class TensionBar : public eng::Instance {
  ENG_CLASS(TensionBar, eng::Instance)
 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  double apparent = 0, current = 0;  // the shown TP: the number, and the fill that trails it
  double tsiner = 0;
  double disappear = 0;   // 1 slide out, 2 slide back in from the start point
  double xx = 0, yy = 0;  // the view origin at creation
  double maxed = 0;       // 1 while the percent shown is 100

  // The percent shown for a TP value on the 0..maxtension scale.
  static double percent(double tp);
  // One frame of the fill's chase of the shown TP.
  static double chase(double current, double apparent);
};

}  // namespace battle
