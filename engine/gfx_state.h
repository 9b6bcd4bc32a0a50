#pragma once
// The renderer's own state, shared by the drawing files of the engine (not for game code).
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/gfx.h"
#include "engine/gfx_raster.h"

namespace eng::gfx {

// Turned sprite parts placed on a target, kept while they are drawn frame after frame (the
// still copies of an afterimage): the sprite, its frame and part, the target's size and the
// transform's exact bits.
struct PlacedKey {
  int spr, frame, l, t, w, h, dw, dh;
  uint64_t m[6];
  bool operator==(const PlacedKey&) const = default;
};
struct PlacedKeyHash {
  size_t operator()(const PlacedKey& k) const;
};
struct PlacedCache {
  // A part is first only seen; drawn again in a later frame it is placed.
  struct Entry {
    PlacedKey key;
    size_t hash;
    raster::Placed placed;
    bool is_placed = false;
    bool usable = false;  // false: the part keeps the general path (one texel)
    long frame = 0;       // seen in, or last drawn in once placed
  };
  // The entries in no order, and slots by hash (open addressing, a power of two of them, at
  // least twice the entries) holding an entry's position + 1, or 0 for none: a look-up is a
  // probe or two in a small array, and letting entries go makes the slots again.
  std::vector<Entry> entries;
  std::vector<uint32_t> slots;
  // The entry of `k`, added (fresh) when there is none.
  Entry& find(const PlacedKey& k, bool& fresh);
  void make_slots();
  // The stores of placements let go, for the next ones: a new large store would be new pages
  // of memory every time, and a new small one is an allocation per placement.
  std::vector<raster::Placed> spare;
  size_t spare_texels = 0;
  long frame = 0;
  size_t texels = 0;    // held in placements, by capacity
  int generation = -1;  // of the sprites, see sprite_generation()
};

// Sprite frames shaded in a paint they are drawn in frame after frame (the arena's band), kept
// while they are: the sprite, its frame, the paint's colour, opacity and mode.
struct ShadedKey {
  int spr, frame;
  uint32_t colour;
  int alpha;
  bool silhouette;
  auto operator<=>(const ShadedKey&) const = default;
};
struct ShadedCache {
  // A paint is first only seen; drawn again in a later frame its picture is shaded.
  struct Entry {
    Image img;       // empty until shaded
    long frame = 0;  // seen in, or last drawn in once shaded
    bool made() const { return !img.px.empty(); }
  };
  std::map<ShadedKey, Entry> entries;
  long frame = 0;
  size_t texels = 0;
  int generation = -1;  // of the sprites, see sprite_generation()
};
// The frame's shaded picture for a sprite frame drawn in paint `p`, or nullptr: a paint seen
// in an earlier frame (and still drawn) is shaded once and kept.
const Image* shaded_picture(int spr, int frame, const Image& im, const raster::Paint& p);
// A new frame: shaded pictures not drawn in the last one are let go.
void shaded_frame();
// The rotations of the angles drawn lately, by the angle's bits: a still copy keeps its angle
// frame after frame, and the sine and cosine cost more than the look-up.
struct TurnMemo {
  static constexpr int kSize = 512;
  uint64_t bits[kSize] = {};  // 0 is the angle 0, which is never looked up
  raster::Affine turn[kSize];
};

struct State {
  Image screen{kScreenW, kScreenH, 0xFF000000};
  uint32_t colour = 0xFFFFFF;
  double alpha = 1;
  raster::Affine phase;      // room or GUI coordinates -> picture pixels
  std::vector<int> targets;  // surface stack; empty = the picture
  std::map<int, Image> surfaces;
  int next_surface = 1;
  int next_capture = 1;
  int font = 0;
  HAlign halign = fa_left;
  VAlign valign = fa_top;
  bool presented = false;
  Presentation presentation;
  Image presented_image;
  PlacedCache placed;
  ShadedCache shaded;
  TurnMemo turns;
};
// A new frame: the placed parts not drawn in the last one are let go.
void placed_frame();
State& st();

// The image drawing goes to now and the transform from drawing coordinates to its pixels.
// A freed surface as target yields nullptr (nothing is drawn).
Image* target();
raster::Affine to_target();

}  // namespace eng::gfx
