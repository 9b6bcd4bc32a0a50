// Sprite frames kept shaded in the paint they are drawn in, frame after frame.
#include <algorithm>

#include "engine/gfx_state.h"
#include "engine/sprite.h"

namespace eng::gfx {
namespace {
// Pictures up to this size are worth shading whole (the band's strip is 640 x 380); all of
// them together are kept under the second figure.
constexpr size_t kShadedPicture = size_t(1) << 18;
constexpr size_t kShadedTexels = size_t(1) << 21;
}  // namespace

const Image* shaded_picture(int spr, int frame, const Image& im, const raster::Paint& p) {
  // A white, opaque paint draws texels as they are; a gradient shades each pixel differently.
  if (p.gradient() || (p.mode == raster::Paint::tint && p.c[0] == 0xFFFFFF && p.alpha >= 255)) return nullptr;
  const size_t n = size_t(im.w) * size_t(im.h);
  if (n == 0 || n > kShadedPicture) return nullptr;
  ShadedCache& c = st().shaded;
  if (c.generation != sprite_generation()) {
    c.entries.clear();
    c.texels = 0;
    c.generation = sprite_generation();
  }
  const ShadedKey k{spr, frame, p.c[0] & 0xFFFFFF, p.alpha, p.mode == raster::Paint::silhouette};
  auto [it, fresh] = c.entries.try_emplace(k);
  ShadedCache::Entry& e = it->second;
  if (fresh) {
    e.frame = c.frame;
    return nullptr;
  }
  if (!e.made()) {
    // Only a paint kept into a later frame pays for shading the whole picture.
    if (e.frame == c.frame || c.texels + n > kShadedTexels) return nullptr;
    raster::shade_picture(im, p, e.img);
    c.texels += n;
  }
  e.frame = c.frame;
  return &e.img;
}

void shaded_frame() {
  ShadedCache& c = st().shaded;
  ++c.frame;
  std::erase_if(c.entries, [&](const auto& e) {
    if (e.second.frame >= c.frame - 1) return false;
    c.texels -= e.second.img.px.size();
    return true;
  });
}

}  // namespace eng::gfx
