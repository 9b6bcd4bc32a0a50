/*
 * Turns sprite names into numbers in the order down, right, up, left, so an actor can index its
 * set by facing. Names are looked up again on each call and nothing is kept here, so the sprites
 * must be known before an actor asks for its set.
 */
#include "core/field/hero_sprites.h"

#include "engine/sprite.h"

namespace core {
namespace {

using Names = std::array<const char*, 4>;

// By hero id; entry 0 stands in for an empty slot.
constexpr std::array<Names, 4> kWalk = {{
    {"spr_tarnd_dark", "spr_tarnr_dark", "spr_tarnu_dark", "spr_tarnl_dark"},
    {"spr_tarnd_dark", "spr_tarnr_dark", "spr_tarnu_dark", "spr_tarnl_dark"},
    {"spr_wendad_dark", "spr_wendar_dark", "spr_wendau_dark", "spr_wendal_dark"},
    {"spr_oberind", "spr_oberinr", "spr_oberinu", "spr_oberinl"},
}};
constexpr Names kBlush = {"spr_oberind", "spr_oberinr_blush", "spr_oberinu", "spr_oberinl_blush"};

FacingSprites lookup(const Names& n) {
  FacingSprites out;
  for (size_t i = 0; i < n.size(); ++i) out[i] = eng::sprite_find(n[i]);
  return out;
}

}  // namespace

void FacingSprites::dump(eng::FieldSink& f) const {
  static constexpr const char* kNames[] = {"dsprite", "rsprite", "usprite", "lsprite"};
  for (size_t i = 0; i < size(); ++i) f(kNames[i], eng::sprite_name((*this)[i]));
}

FacingSprites walk_sprites(double hero) {
  // The range is tested before the cast, so 0, -1 or NaN gives row 1, while 2.5 truncates to row
  // 2.
  size_t h = hero >= 1 && hero <= 3 ? static_cast<size_t>(hero) : 1;
  return lookup(kWalk[h]);
}

FacingSprites blush_sprites() { return lookup(kBlush); }

int leader_mask() { return eng::sprite_find("spr_tarn_mask"); }

}  // namespace core
