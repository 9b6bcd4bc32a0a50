// What the boss does with the first hero's act once the turn flow reaches the act results.
#include <cmath>
#include <string>

#include "battle/battle_controller.h"
#include "battle/combat/party_rules.h"
#include "battle/effects/oflash.h"
#include "battle/heroes/hero_parent.h"
#include "battle/soul/heart_flight.h"
#include "battle/turn_flow.h"
#include "boss/acts/act_fx.h"
#include "boss/acts/act_table.h"
#include "boss/acts/pirouette.h"
#include "boss/joker/joker.h"
#include "boss/joker/lines.h"
#include "boss/voices/voices.h"
#include "core/effects/marker.h"
#include "core/sound.h"
#include "core/text/subst.h"
#include "core/text/writer.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace boss {

namespace {

constexpr double kPirouetteWait = 5;  // `actcon` while the spin's text shows
constexpr double kLastText = 1;       // `actcon` while the last text shows

// Null when no such hero instance exists, so callers test it before use.
battle::HeroParent* tarn() { return eng::rt().first<battle::HeroTarn>(); }

std::string pirouette_spin_text() {
  const core::Global& gl = core::g();
  if (gl.dodiz_mode == 1) return "*塔恩旋转身体^1！&*维恩·卡洛又增加了一丝疲惫^1，然后…！/%";
  return std::string("*塔恩旋转身体^1！&*") + boss::short_name() + "又增加了一丝疲惫^1，然后…！/%";
}

}  // namespace

// A small state machine that advances over repeated calls: actcon 0 starts the chosen act,
// kPirouetteWait holds the spin until its text is gone, and kLastText waits for the final text
// before the attack phase. The starting blocks require actcon 0, so a running act isn't started
// twice.
void Joker::act_results() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  const std::optional<size_t> slot = monster_slot();
  if (!slot) return;
  const size_t m = *slot;
  const boss::Act act = boss::act_of(acting);
  const std::string name = boss::short_name();

  if (act == boss::Act::check && actcon == 0) {
    actcon = kLastText;
    gl.msg[0] = "*" + name + " &*没有击败这个敌人的策略。祝你好运！/%";
    battle::battletext_default(*this);
  }
  if (act == boss::Act::pirouette && actcon == 0) {
    actcon = kPirouetteWait;
    gl.msg[0] = pirouette_spin_text();
    core::snd_play(boss::kSndPirouette);
    // The hero is hidden while a marker with the spin picture stands in at the same place and
    // depth; the hero is shown again once the text closes.
    r.with<battle::HeroTarn>([](battle::HeroTarn& h) { h.visible = false; });
    if (battle::HeroParent* t = tarn()) {
      core::Marker* spin = core::dark_marker(*this, t->x, t->y, eng::sprite_find("spr_tarnb_pirouette"));
      spin->image_speed = 0.3334;
      spin->depth = t->depth;
      auto* burst = r.create<AfterimageGrow>(spin->x + 28, spin->y + 40);
      burst->sprite_index = eng::sprite_find("spr_pirouette_fx");
      burst->image_xscale = burst->image_yscale = 2;
    }
    battle::battletext_default(*this);
  }
  if (act == boss::Act::turn_yellow && actcon == 0) {
    actcon = kLastText;
    gl.msg[0] = get_subst_string("*塔恩充满力量^2！&* (按下[~1]射击！)/%",
                                 {core::at_or(gl.asc_def, gl.input_k[4], std::string())});
    battle::battletext_default(*this);
    core::snd_play(boss::kSndPowerUp);
    if (battle::HeroParent* t = tarn()) battle::oflash_spawn(*t);
    r.create_by_name("YellowSpawner", 0, 0);
    auto* burst = r.create<battle::HeartBurst>(x + 10, y + 40);
    // Greater depths lie further back, so 5 less puts the burst in front of the hero.
    if (battle::HeroParent* t = tarn()) burst->depth = t->depth - 5;
  }
  // The outcome is applied here rather than with the spin, so its effects and text come after the
  // first text has closed.
  if (actcon == kPirouetteWait && !r.exists<text::Writer>()) {
    r.destroy(thismarker);
    r.with<battle::HeroTarn>([](battle::HeroTarn& h) { h.visible = true; });
    gl.msg[0] = boss::pirouette_outcome(*this);
    battle::battletext_default(*this);
    hypnosiscounter += 0.5;
    // Here the counter is tested after its step: 8.5 becomes 9 and sets the status at once.
    if (hypnosiscounter >= 9) gl.monsterstatus[m] = 1;
    pirouette = chaosdance;
    pirouettecounter += 1;
    actcon = kLastText;
  }
  if (act == boss::Act::hypnosis && actcon == 0) {
    // Each hypnosis takes 0.5 off the attack while it is above 10: 10.5 becomes 10 and then stays.
    if (gl.monsterat[m] > 10) gl.monsterat[m] -= 0.5;
    r.create<HypnoFx>(gl.monsterx[m], gl.monstery[m]);
    core::snd_play(boss::kSndHypnosis);
    actcon = kLastText;
    std::string text = eng::choose<std::string>(
        {"*奥贝林吟唱着什么^1！", "*温达旋转着什么东西^1！", "*塔恩用诡异的目光凝视着对手^1！"});
    text += "&*" + name + "的下一次攻击变弱了！";
    // Tested before the counter's step below, unlike the pirouette: at 8 the boss is still merely
    // more tired, and the next hypnosis, at 9, sets the status.
    if (hypnosiscounter >= 9) {
      text += "&*" + name + "看起来精疲力尽了！";
      gl.monsterstatus[m] = 1;
    } else {
      text += "&*" + name + "变得更疲惫了！";
    }
    gl.msg[0] = text + "/%";
    pfactor = 0.7;
    hypnosiscounter += 1;
    battle::battletext_default(*this);
  }
  // A block above may have set kLastText in this same call; a Writer that still exists is what
  // holds this step back.
  if (actcon == kLastText && !r.exists<text::Writer>()) {
    actcon = 0;
    if (auto* c = r.first<battle::BattleController>()) battle::attackphase(*c);
  }
}

}  // namespace boss
