// Draw state, colours, the frame and its transforms.
#include "engine/gfx.h"

#include <algorithm>
#include <cerrno>
#include <cmath>

#include <stb/stb_image_write.h>

#include "engine/files.h"
#include "engine/gfx_state.h"
#include "engine/runtime.h"

namespace eng {
namespace gfx {

// Built on the first call, so code that runs during static initialisation elsewhere can already
// use it.
State& st() {
  static State s;
  return s;
}

// The innermost surface set as target, or the screen when none is set. Null when that handle has
// no surface any more, so callers test the result before drawing.
Image* target() {
  State& s = st();
  if (s.targets.empty()) return &s.screen;
  auto it = s.surfaces.find(s.targets.back());
  return it == s.surfaces.end() ? nullptr : &it->second;
}

// Any surface target gets the identity; the phase itself is left alone and applies again once the
// target stack is empty.
raster::Affine to_target() {
  State& s = st();
  return s.targets.empty() ? s.phase : raster::Affine{};
}

}  // namespace gfx

using gfx::st;

void draw_set_colour(uint32_t c) { st().colour = c & 0xFFFFFF; }
uint32_t draw_get_colour() { return st().colour; }
// NaN is caught first because clamp would pass it through.
void draw_set_alpha(double a) { st().alpha = std::isnan(a) ? 0 : std::clamp(a, 0.0, 1.0); }
double draw_get_alpha() { return st().alpha; }

// A t outside 0..1 extrapolates and each channel then saturates: 100 towards 200 at t = 2 gives
// 300, stored as 255. A NaN result keeps a's channel.
uint32_t merge_colour(uint32_t a, uint32_t b, double t) {
  auto ch = [&](int sh) {
    double x = (a >> sh) & 255, y = (b >> sh) & 255;
    double v = x + (y - x) * t;
    return uint32_t(std::lround(std::isnan(v) ? x : std::clamp(v, 0.0, 255.0))) << sh;
  };
  return ch(0) | ch(8) | ch(16);
}

// Negative hues count as 0 and 256 wraps to 0. Hue 64 at full saturation and value becomes 1.5, so
// sector 1 with f = 0.5 picks {q, v, p}, which is (128, 255, 0).
uint32_t make_colour_hsv(double h, double s, double v) {
  h = std::fmod(std::max(h, 0.0), 256.0) / 256.0 * 6.0;
  s = std::clamp(s, 0.0, 255.0) / 255.0;
  v = std::clamp(v, 0.0, 255.0) / 255.0;
  int sector = std::min(5, int(h));
  double f = h - sector;
  double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  double rgb[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
  auto c = [](double x) { return int(std::lround(x * 255)); };
  return make_colour(c(rgb[sector][0]), c(rgb[sector][1]), c(rgb[sector][2]));
}

Image& screen() { return st().screen; }

void frame_begin(uint32_t background, bool clear) {
  gfx::State& s = st();
  // Drops targets left set by the previous frame, which would otherwise catch this frame's
  // drawing.
  s.targets.clear();
  s.presented = false;
  gfx::placed_frame();
  gfx::shaded_frame();
  if (clear) raster::fill_pixels(s.screen.px.data(), s.screen.px.size(), rgba(background, 255));
}

void set_view_transform(const View& v) {
  using raster::Affine;
  gfx::State& s = st();
  // A zero size would divide by zero in the scale below.
  if (!v.enabled || v.w == 0 || v.h == 0) {
    s.phase = Affine{};
    return;
  }
  // The rightmost factor applies first: view centre to the origin, turn, scale, then to the
  // screen's centre. Unturned, with v.x = 100 and v.w = 320, room x 100 goes to -160, -320 and
  // finally 0.
  s.phase = Affine::translate(kScreenW / 2.0, kScreenH / 2.0) * Affine::scale(kScreenW / v.w, kScreenH / v.h) *
            Affine::rotate(v.angle) * Affine::translate(-(v.x + v.w / 2), -(v.y + v.h / 2));
}

void set_gui_transform() { st().phase = raster::Affine{}; }

void transform_point(double x, double y, double& tx, double& ty) {
  raster::Affine m = gfx::to_target();
  tx = m.x(x, y);
  ty = m.y(x, y);
}

void draw_clear(uint32_t colour) { draw_clear_alpha(colour, 1); }

void draw_clear_alpha(uint32_t colour, double alpha) {
  Image* t = gfx::target();
  // Pixels are replaced, not blended, so alpha 0 erases a surface to transparent.
  if (t) std::fill(t->px.begin(), t->px.end(), rgba(colour, uint8_t(raster::alpha_255(alpha))));
}

bool save_png(const Image& img, const std::string& path) {
  // Encoded in memory first, so a failed write is seen and never leaves half a picture.
  std::string bytes;
  // Appends, since the encoder may deliver its output in several pieces.
  auto append = [](void* to, void* data, int n) {
    static_cast<std::string*>(to)->append(static_cast<char*>(data), static_cast<size_t>(n));
  };
  if (!stbi_write_png_to_func(append, &bytes, img.w, img.h, 4, img.px.data(), img.w * 4)) {
    errno = EINVAL;
    return false;
  }
  return write_output_file(path, bytes);
}

}  // namespace eng
