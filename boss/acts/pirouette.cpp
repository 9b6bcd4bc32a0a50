/*
 * Turns the boss's attack count into one pirouette result: it changes battle state, plays a sound
 * and hands back the text for the caller to show. Because the effect happens inside the call,
 * asking for the text twice would apply it twice.
 */
#include "boss/acts/pirouette.h"

#include <array>
#include <cmath>
#include <string>

#include "battle/battle_controller.h"
#include "battle/combat/party_rules.h"
#include "battle/spells/heal_item_spell.h"
#include "boss/joker/joker.h"
#include "boss/joker/lines.h"
#include "boss/voices/voices.h"
#include "core/effects/marker.h"
#include "core/sound.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace boss {
namespace {

// The useless bird flies across the top of the arena; a newer one replaces it.
void send_bird(Joker& self) {
  eng::Runtime& r = eng::rt();
  const int bird = eng::sprite_find("spr_uselessbird");
  r.with<core::Marker>([&](core::Marker& m) {
    if (m.sprite_index == bird) r.destroy(&m);
  });
  core::Marker* m = core::dark_marker(self, r.view.x - 40, r.view.y + 60, bird);
  m->set_hspeed(12);
  m->image_speed = 0.334;
}

void rotate3(std::array<double, 3>& v, size_t a, size_t b, size_t c) {
  // a takes b's old value, b takes c's, c takes a's.
  const double old_a = v[a];
  v[a] = v[b];
  v[b] = v[c];
  v[c] = old_a;
}

}  // namespace

void hp_shuffle() {
  core::Global& gl = core::g();
  // s1 and s2 are heroes 2 and 3 in random order, which picks one of two rotations; either way
  // each hero gets another's values. HP 10, 20, 30 becomes 20, 30, 10 with s1 = 2, or 30, 10, 20
  // with s1 = 3.
  const size_t s1 = eng::irandom(1) == 0 ? 2 : 3;
  const size_t s2 = s1 == 2 ? 3 : 2;
  auto rotate_heroes = [&](core::Arr<double, core::kHeroes>& v) {
    const double old1 = v[1];
    v[1] = v[s1];
    v[s1] = v[s2];
    v[s2] = old1;
  };
  rotate_heroes(gl.maxhp);
  rotate_heroes(gl.hp);
  // hpcolor counts from 0 and the hero arrays from 1, hence the - 1; the colours must go round the
  // same way as the HP.
  if (auto* c = eng::rt().first<battle::BattleController>()) rotate3(c->hpcolor, 0, s1 - 1, s2 - 1);
  for (size_t i = 1; i <= 3; ++i) {
    if (gl.hp[i] >= 1) continue;
    // A negative HP is shared out as a loss: with 50, 40, -30, heroes 1 and 2 lose 10 each and
    // hero 3 is then set to 1.
    for (size_t k = 1; k <= 3; ++k) gl.hp[k] += std::floor(gl.hp[i] / 3);
    gl.hp[i] = 1;
  }
  for (int slot = 0; slot < core::kParty; ++slot) battle::revive(slot);
  core::snd_play(kSndStatChange);
}

std::string pirouette_outcome(Joker& self) {
  core::Global& gl = core::g();
  const std::string name = short_name();
  switch (static_cast<int>(self.chaosdance)) {
    case 1:
      // The last cut happens at -16, so the defence can go as low as -20 here.
      if (double* df = core::slot(gl.monsterdf, self.myself); df && *df >= -16) *df -= 4;
      core::snd_play(kSndStatChange);
      if (gl.dodiz_mode == 1) return "*维恩放松了意志^1！&*维恩·卡洛的防御下降了！/%";
      return "*" + name + "放松了意志^1！&*" + name + "的防御下降了！/%";
    case 2:
      gl.invc = 0.4;
      core::snd_play(kSndBadNews);
      return "*这下惨了^1！&*下一次的攻击会变得更疼！/%";
    case 3:
      self.pfactor = 0.7;
      core::snd_play(kSndHush);
      return "*一片寂静^1！&*舞步保护着队伍！/%";
    case 4:
      send_bird(self);
      core::snd_play(kSndBird);
      return "*什么啊^1！&*只不过是只没用的鸟！/%";
    case 5:
      self.star = static_cast<double>(eng::irandom(2));
      battle::healitemspell(self, std::floor(eng::random(31) + 25));
      return "*令人感到有些舒适！/%";
    case 6: hp_shuffle(); return "*所有人的HP被重新分配了！/%";
    case 7:
      self.pfactor = 1.25;
      core::snd_play(kSndPowerUp);
      return "*" + name + "的下一次行动威力提升！/%";
    case 8:
      // random(21) stays below 21, so the heal is a whole number from 20 to 40.
      battle::healallitemspell(20 + std::floor(eng::random(21)));
      core::snd_play(kSndFanfare);
      return "*完美的10分！/%";
    default:
      core::snd_play(eng::choose<double>({kSndJoke0, kSndJoke1, kSndJoke2}));
      return "*什么啊^1！&*只不过是效果音而已！/%";
  }
}

}  // namespace boss
