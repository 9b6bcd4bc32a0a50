#pragma once
// The boss arena's moving backdrop: a band of picture strips bent like the inside of a drum
// along the top of the view, and four fans of triangles turning like a carousel. It stays
// dark and still until the encounter switches it on, turns faster as the boss weakens, and
// fades when the boss is gone.
#include <cstdint>

#include "engine/instance.h"

namespace boss {

class JokerBgTriangleReal : public eng::Instance {
  ENG_CLASS(JokerBgTriangleReal, eng::Instance)
 public:
  void on_create() override;
  void on_draw() override;
  void on_user(int n) override;
  void fields(eng::FieldSink& f) const override;

  // The slice routine: the corners (x1, y1), (x2, y2) of slice `i` and the next fan colour.
  void slice(int index);

  double on = 0;
  double bgalpha = 0;
  double rot = 0, rotspeed = 0;
  double rotfps = 1, rotcounter = 0;
  double bgx = 0;
  double xcen = 320, ycen = 240, radius = 360;
  double trimax = 8;
  double i = 0;  // the slice the routine works on
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

 private:
  void draw_band();
  void draw_fans();
  void triangle(double ax, double ay, double bx, double by, double cx, double cy);

  int strip_ = -1;
  uint32_t dark1_ = 0, dark2_ = 0, tint_ = 0;
  int calls_ = 0;  // slice calls this frame: even ones take dark blue 1
};

}  // namespace boss
