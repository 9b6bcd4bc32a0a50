// The enemy phase as the boss runs it: the line and the choice of attack when the phase opens,
// the talk, and the held clock while the box opens.
#include <array>
#include <initializer_list>
#include <string_view>

#include "battle/base/phases.h"
#include "battle/combat/targeting.h"
#include "battle/soul/darkener.h"
#include "battle/soul/growtangle.h"
#include "battle/soul/heart_flight.h"
#include "boss/attacks/attack_table.h"
#include "boss/body.h"
#include "boss/joker/joker.h"
#include "boss/joker/lines.h"
#include "core/sound.h"
#include "engine/runtime.h"
#include "engine/system.h"

namespace boss {

namespace {

// HP thresholds that move the script on: at the position `from`, with HP at or below `ratio`
// of the maximum, the script goes to `to` and the body to pose `dancelv` (-1 unchanged).
struct HpJump {
  double ratio, from, to, dancelv;
};
constexpr HpJump kHpJumps[] = {
    {0.8, 4, 5, JokerBody::kDance},
    {0.6, 9, 10, -1},
    {0.4, 14, 15, JokerBody::kShadowDance},
};

// Hypnosis moves the script on from a waiting position once enough turns have passed:
// `hypnosiscounter` at least `needs` and `turns` at least `turns_base` - the counter.
struct HypnosisJump {
  double needs, from, to, turns_base;
};
constexpr HypnosisJump kHypnosisJumps[] = {{2, 4, 5, 5}, {4, 9, 10, 11}, {6, 14, 15, 17}};

// The attacks of the script's positions 0 to 18. At a single attack the script moves on; a
// choice is a waiting position, where the script stays and picks one of it at random each
// phase until an HP threshold or hypnosis moves it on.
struct Position {
  std::array<double, 10> attacks{};  // attack numbers
  size_t count = 0;

  consteval Position(std::initializer_list<std::string_view> names) {
    for (std::string_view n : names) attacks[count++] = boss::attack_named(n).number;
  }
  constexpr bool waits() const { return count > 1; }
};

constexpr std::array<Position, 19> kScript = {{
    {"fan_clones"},
    {"spade_rings"},
    {"heart_bombs"},
    {"centre_scythes"},
    {"fan_clones", "spade_rings", "heart_bombs", "centre_scythes"},
    {"carousel_of_seven"},
    {"club_bombs"},
    {"rising_diamonds"},
    {"turning_spade_rings"},
    {"carousel_of_seven", "club_bombs", "rising_diamonds", "turning_spade_rings"},
    {"carousel_of_six"},
    {"spade_bombs"},
    {"dark_clubs"},
    {"thrown_scythes"},
    {"carousel_of_six", "spade_bombs", "dark_clubs", "thrown_scythes"},
    {"diamond_clones"},
    {"mixed_bombs"},
    {"aimed_diamonds"},
    {"finale"},
}};
// Past the script's end the boss picks from these for the rest of the fight, the mixed bombs
// three times as often as each other.
constexpr Position kPastTheEnd = {"fan_clones",  "carousel_of_seven", "turning_spade_rings", "carousel_of_six",
                                  "dark_clubs",  "thrown_scythes",    "diamond_clones",      "mixed_bombs",
                                  "mixed_bombs", "mixed_bombs"};

}  // namespace

void Joker::talk_start() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  const std::optional<size_t> slot = monster_slot();
  if (!slot) return;
  const size_t m = *slot;
  JokerBody* b = body_instance();
  auto pose = [&](double lv) {
    if (b && lv >= 0) b->dancelv = lv;
  };

  if (pirouette != 2) gl.invc = reminvc;

  const double ratio = gl.monstermaxhp[m] != 0 ? gl.monsterhp[m] / gl.monstermaxhp[m] : 0;
  for (const HpJump& j : kHpJumps)
    if (ratio <= j.ratio && jturn == j.from) {
      jturn = j.to;
      pose(j.dancelv);
    }
  if (ratio <= 0.15 && jturn < 17) {
    jturn = 17;
    pose(JokerBody::kTired);
  }
  if (jturn >= 18) pose(JokerBody::kShadowDance);

  for (const HypnosisJump& j : kHypnosisJumps)
    if (hypnosiscounter >= j.needs && jturn == j.from && turns >= j.turns_base - hypnosiscounter) {
      jturn = j.to;
      pose(JokerBody::kDance);
    }

  if (jturn >= 19 && turns >= 29 - hypnosiscounter) {
    gl.monsterstatus[m] = 1;
    pose(JokerBody::kTired);
  }

  if (!r.exists<battle::Darkener>()) r.create<battle::Darkener>(0, 0);

  gl.typer = 50;
  const boss::SpokenLine line = boss::line_for(jturn);
  gl.msg[0] = line.text;
  if (line.voice >= 0) core::snd_play(line.voice);
  if (line.dogvoice >= 0) core::snd_play_single(line.dogvoice);
  if (b && line.condition >= 0) b->condition = line.condition;
  pose(line.dancelv);

  battle::enemyblcon(*this, x - 160, y - 20, 3);
  talked = 1;
  talktimer = 0;

  choose_attack();
  if (const boss::Attack* a = boss::attack_numbered(jattack); a && a->whole_party) battle::targetall(*this);
  else battle::randomtarget(*this);
}

void Joker::choose_attack() {
  core::Global& gl = core::g();
  if (jturn >= static_cast<double>(kScript.size())) {
    // The boss grows weaker in defence and stronger in attack each phase.
    if (double* df = core::slot(gl.monsterdf, myself); df && *df > -10) *df -= 3;
    if (double* at = core::slot(gl.monsterat, myself); at && *at < 11) *at += 0.5;
  }
  const Position p = core::at_or(kScript, jturn, kPastTheEnd);
  if (p.waits()) {
    jattack = p.attacks[static_cast<size_t>(eng::irandom(static_cast<int64_t>(p.count) - 1))];
    return;
  }
  jattack = p.attacks[0];
  jturn += 1;
}

void Joker::talk_wait() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  rtimer = 0;
  battle::blconskip(*this, kTalkSkipAfter);
  if (gl.mnfight != battle::mnfight::kBullets) return;
  if (!r.exists<battle::MoveHeart>()) battle::moveheart_spawn();
  if (!r.exists<battle::Growtangle>()) r.create<battle::Growtangle>(r.view.x + 320, r.view.y + 170);
}

void Joker::bullet_phase() {
  core::Global& gl = core::g();
  rtimer += 1;
  if (rtimer != kHoldFrames) {
    gl.turntimer = kHeldTimer;
    return;
  }
  gl.turntimer = kDefaultLength;
  on_user(battle::monster_event::kMakeAttack);
  attacked = 1;
  gl.typer = 6;
  gl.fc = 0;
  const JokerBody* b = body_instance();
  gl.battlemsg[0] = boss::flavour_line(jturn, b ? b->dancelv : 0, core::at_or(gl.monsterstatus, myself, 0) == 1);
}

}  // namespace boss
