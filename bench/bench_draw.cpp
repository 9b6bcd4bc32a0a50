// A busy battle frame drawn in software: a backdrop, 200 turned, tinted, translucent sprites at
// twice their size, a surface drawn into and over the frame, two lines of gradient text, and
// a mirrored presentation.
#include <cmath>
#include <cstdio>

#include "bench/bench.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "fonts_baked.h"

namespace {

// A 24x24 suit-like blob with an outline, so every texel path (opaque, edge, clear) is used.
int make_bullet() {
  eng::Sprite s;
  s.name = "bench_bullet";
  s.xorigin = 12;
  s.yorigin = 12;
  eng::Image im(24, 24, 0);
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      double dx = x - 11.5, dy = y - 11.5, d = std::hypot(dx, dy * 1.2);
      if (d < 9) im.at(x, y) = eng::rgba(eng::make_colour(200 + x, 40 + 6 * y, 255 - 8 * x), 255);
      else if (d < 11) im.at(x, y) = eng::rgba(0, 255);
    }
  s.frames.push_back(im);
  return eng::sprite_add(s);
}

}  // namespace

BENCH(draw) {
  assets::register_fonts();
  const int bullet = make_bullet();
  const int surf = eng::surface_create(160, 120);
  eng::View view;
  view.enabled = true;
  const int frames = 600;
  double t0 = bench::now();
  for (int f = 0; f < frames; ++f) {
    eng::frame_begin(0x201010, true);
    eng::set_view_transform(view);
    eng::draw_rectangle_colour(0, 0, 639, 479, 0x200000, 0x200000, 0x000020, 0x000020, false);
    for (int i = 0; i < 200; ++i) {
      double a = i * 0.7 + f * 0.05;
      double x = 320 + std::cos(a) * (60 + i * 1.3), y = 240 + std::sin(a * 1.1) * (40 + i);
      eng::draw_sprite_ext(bullet, 0, x, y, 2, 2, i * 7.0 + f * 3.0, eng::make_colour_hsv(i, 120, 255), 0.85);
    }
    eng::surface_set_target(surf);
    eng::draw_clear_alpha(0, 0);
    eng::draw_set_colour(0x00FFFF);
    eng::draw_circle(80, 60, 40 + (f % 20), true);
    eng::draw_rectangle(10, 10, 150, 110, true);
    eng::surface_reset_target();
    eng::draw_surface_ext(surf, 40, 300, 2, 1.5, 0, 0xFFFFFF, 0.7);
    eng::set_gui_transform();
    eng::draw_set_font(eng::font_find("fnt_mainbig"));
    eng::draw_text_colour(30, 370, "* ZORBO IS DANCING, 100%!", 0xFFFFFF, 0xFFFFFF, 0x00FFFF, 0x00FFFF, 1);
    eng::draw_text_colour(30, 410, "* THE AIR CRACKLES WITH FREEDOM.", 0x00FFFF, 0xFFFF00, 0xFFFF00, 0x00FFFF, 1);
    eng::rt().auto_present = false;
    eng::present_frame({std::sin(f * 0.1) * 6, 0, true, false});
    (void)eng::presented_picture();
    eng::rt().auto_present = true;
  }
  double sec = bench::now() - t0;
  eng::surface_free(surf);
  std::printf("draw: %d busy frames in %.3f s: %.0f frames per second (%.2f ms per frame)\n", frames, sec, frames / sec,
              1000 * sec / frames);
}
