/*
 * Keeps all sprites in one process-wide table and hands out their indexes. An index stays with its
 * slot for good: adding a known name replaces the sprite in place, and deleting leaves an empty
 * slot that is not reused. Adding also fills in missing collision masks and bounding boxes, which
 * the collision code reads.
 */
#include "engine/sprite.h"

#include <map>

namespace eng {
namespace {
// list and deleted run in parallel. generation rises when an existing index changes content, by
// replacement or deletion, but not when a new sprite is appended.
struct Registry {
  std::vector<Sprite> list;
  std::vector<bool> deleted;
  std::map<std::string, int> by_name;
  int generation = 0;
};
Registry& reg() {
  static Registry r;
  return r;
}

void compute_masks(Sprite& s) {
  // Supplied masks are kept if there is one for each frame; otherwise any pixel that isn't fully
  // transparent counts as solid.
  const bool have_masks = s.masks.size() == s.frames.size();
  if (!have_masks) {
    s.masks.clear();
    for (const Image& f : s.frames) {
      std::vector<uint8_t> m(size_t(f.w) * size_t(f.h));
      for (size_t i = 0; i < m.size(); ++i) m[i] = alpha_of(f.px[i]) > 0 ? 1 : 0;
      s.masks.push_back(std::move(m));
    }
  }
  // A right edge below the left one means no box was given. The box then spans the solid pixels of
  // all frames, edges included: solid columns 3 to 10 give left 3 and right 10.
  if (s.bbox_right < s.bbox_left) {
    int l = s.width, t = s.height, r = -1, b = -1;
    for (const auto& m : s.masks)
      for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
          if (size_t(y) * s.width + x < m.size() && m[size_t(y) * s.width + x]) {
            l = std::min(l, x);
            t = std::min(t, y);
            r = std::max(r, x);
            b = std::max(b, y);
          }
    // No solid pixel in any frame: the whole sprite becomes the box.
    if (r < 0) {
      l = 0;
      t = 0;
      r = s.width - 1;
      b = s.height - 1;
    }
    s.bbox_left = l;
    s.bbox_top = t;
    s.bbox_right = r;
    s.bbox_bottom = b;
  }
}
}  // namespace

int sprite_add(Sprite s) {
  // Must come before compute_masks(), which scans width by height pixels.
  if (s.width <= 0 && !s.frames.empty()) {
    s.width = s.frames[0].w;
    s.height = s.frames[0].h;
  }
  compute_masks(s);
  Registry& r = reg();
  auto it = r.by_name.find(s.name);
  if (it != r.by_name.end()) {
    r.list[it->second] = std::move(s);
    ++r.generation;
    return it->second;
  }
  int idx = static_cast<int>(r.list.size());
  r.by_name[s.name] = idx;
  r.list.push_back(std::move(s));
  r.deleted.push_back(false);
  return idx;
}

// The pointer leads into a vector, so a later sprite_add() may invalidate it; keep the index
// instead.
const Sprite* sprite_get(int index) {
  Registry& r = reg();
  if (index < 0 || index >= static_cast<int>(r.list.size()) || r.deleted[index]) return nullptr;
  return &r.list[index];
}

void sprite_delete(int index) {
  Registry& r = reg();
  if (!sprite_get(index)) return;
  // The name is read from the slot, so it must go before the slot is cleared. Adding that name
  // again later gives a new index.
  r.by_name.erase(r.list[index].name);
  r.list[index] = Sprite{};
  r.deleted[index] = true;
  ++r.generation;
}

int sprite_find(const std::string& name) {
  Registry& r = reg();
  auto it = r.by_name.find(name);
  return it == r.by_name.end() ? -1 : it->second;
}

int sprite_generation() { return reg().generation; }

// Counts deleted slots too, so it is the upper bound for indexes, not the number of live sprites.
int sprite_count() { return static_cast<int>(reg().list.size()); }

const std::string& sprite_name(int index) {
  static const std::string empty;
  const Sprite* s = sprite_get(index);
  return s ? s->name : empty;
}

}  // namespace eng
