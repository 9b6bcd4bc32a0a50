/*
 * Picks the boss's picture set for the current mode and turns its names into sprite indices. The
 * three tables hold names, and resolve looks them up on each call, so a body gets its set once, at
 * creation, and keeps the result.
 */
#include "boss/body_pictures.h"

#include "core/globals.h"
#include "engine/sprite.h"

namespace boss {
namespace {

// The tables below are filled by position, so their names must follow this order. All members have
// one type, and a swapped pair would still compile and show the wrong picture.
struct PictureNames {
  const char* main;
  const char* dance;
  const char* tired;
  const char* teleport;
  const char* chain;
  const char* body;
  const char* head;
  const char* scythe;
};

constexpr PictureNames kNormal{"spr_joker_main",  "spr_joker_dance", "spr_joker_tired", "spr_joker_teleport",
                               "spr_joker_chain", "spr_joker_body",  "spr_joker_head",  "spr_joker_scythebody"};
constexpr PictureNames kSkeleton{"spr_gusk_main",  "spr_gusk_dance", "spr_gusk_tired", "spr_gusk_teleport",
                                 "spr_gusk_chain", "spr_gusk_body",  "spr_gusk_head",  "spr_gusk_bonebody"};
constexpr PictureNames kDog{"spr_wyndog_main2", "spr_wyndog_dance", "spr_wyndog_tired", "spr_wyndog_teleport",
                            "spr_wyndog_chain", "spr_wyndog_body",  "spr_wyndog_head",  "spr_wyndog_carempty"};

BodyPictures resolve(const PictureNames& n) {
  // Also filled by position: the lookups must stay in the member order of BodyPictures.
  return {eng::sprite_find(n.main),  eng::sprite_find(n.dance), eng::sprite_find(n.tired), eng::sprite_find(n.teleport),
          eng::sprite_find(n.chain), eng::sprite_find(n.body),  eng::sprite_find(n.head),  eng::sprite_find(n.scythe)};
}

}  // namespace

BodyPictures body_pictures_for_mode() {
  const core::Global& gl = core::g();
  if (gl.dodiz_mode == 1) return resolve(kDog);
  if (gl.zorbo_mod == 1) return resolve(kSkeleton);
  return resolve(kNormal);
}

int sad_dog_picture() { return eng::sprite_find("spr_wyndog_sad"); }

}  // namespace boss
