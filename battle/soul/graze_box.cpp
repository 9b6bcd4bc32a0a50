#include "battle/soul/graze_box.h"

#include "battle/base/families.h"
#include "battle/base/requests.h"
#include "battle/combat/party_rules.h"
#include "battle/soul/heart.h"
#include "core/globals.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace battle {

void GrazeBox::on_create() {
  sprite_index = eng::sprite_find("spr_grazebox");
  image_speed = 0;
  depth = Heart::kDepth + 1;
}

void GrazeBox::collision_targets(std::vector<const eng::ClassInfo*>& out) const {
  out.push_back(&BulletParent::static_class());
}

void GrazeBox::on_collision(eng::Instance& other) {
  core::Global& gl = core::g();
  if (!(gl.inv < 0)) return;
  auto& b = static_cast<BulletParent&>(other);
  // The later frames are tested first, so the first touch gives only the full amounts.
  if (b.grazed == 1) {
    tensionheal(b.grazepoints / 20);
    if (gl.turntimer >= kMinTurn) gl.turntimer -= b.timepoints / 20;
    if (grazetimer >= 0 && grazetimer <= 3) grazetimer = 3;
    else if (grazetimer < 0) grazetimer = 2;
  }
  if (b.grazed == 0) {
    b.grazed = 1;
    tensionheal(b.grazepoints);
    if (gl.turntimer >= kMinTurn) gl.turntimer -= b.timepoints;
    request_grazenoise();
    grazetimer = kFirstGlow;
  }
}

// Follows the soul at the end of the frame, so the next frame's contacts see the soul's place
// of this frame.
void GrazeBox::on_end_step() {
  eng::Runtime& r = eng::rt();
  Heart* h = r.first<Heart>();
  if (!h) {
    r.destroy(this);
    return;
  }
  x = h->x + kOffset;
  y = h->y + kOffset;
}

void GrazeBox::on_draw() {
  if (grazetimer > 0) {
    eng::draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, 0xFFFFFF, grazetimer / 6);
    eng::draw_sprite_ext(sprite_index, 3, x, y, 1, 1, 0, 0xFFFFFF, grazetimer / 6 - 0.2);
  }
  grazetimer -= 1;
}

void GrazeBox::fields(eng::FieldSink& f) const { f("grazetimer", grazetimer); }

}  // namespace battle
