// The axe spell: the cast hides Wenda and throws the bolt; a press shortly before the bolt
// lands adds to its damage.
#include <cmath>
#include <set>
#include <vector>

#include "battle/base/dmg_writer.h"
#include "battle/effects/oflash.h"
#include "battle/spells/rude_buster.h"
#include "battle/spells/spell_sounds.h"
#include "core/effects/afterimage.h"
#include "core/sound.h"
#include "engine/mathx.h"
#include "tests/spells/fixture.h"

namespace {

using battle::RudeBusterBolt;

struct Flight {
  double dealt = 0;  // the damage the monster took
  double final_bolt = 0, chosen_bolt = 0;
  int arrival = 0;     // the frame of the arrival, counted from the throw
  int gone = 0;        // the frame the bolt ended
  bool good = false;   // the good-timing sound played at the arrival
  bool burst = false;  // and the impact sound
};

// Throws a bolt of 100 damage at monster 0 and presses confirm in the frames in which the
// bolt's flight counter reaches each of `presses`.
Flight throw_bolt(const std::vector<double>& presses, double red = 0) {
  core::Global& gl = core::g();
  auto* bolt = eng::rt().create<RudeBusterBolt>(130, 190);
  bolt->damage = 100;
  bolt->star = 0;
  bolt->caster = 1;
  bolt->target = gl.monsterinstance[0];
  bolt->red = red;
  const eng::Id id = bolt->id;
  const std::set<double> at(presses.begin(), presses.end());
  Flight f;
  const double before = gl.monsterhp[0];
  core::snd_stop(battle::kSndRudeBusterGood);
  core::snd_stop(battle::kSndRudeBusterHit);
  for (int frame = 1; frame < 120; ++frame) {
    auto* b = eng::rt().find_as<RudeBusterBolt>(id);
    if (!b) {
      f.gone = frame - 1;
      break;
    }
    // The counter is raised in the step, before the press is looked at.
    const bool flying = b->t >= 1 && b->explode == 0;
    gl.input_pressed[4] = flying && at.count(b->bolt_timer + 1) ? 1 : 0;
    eng::rt().run_frame();
    gl.input_pressed[4] = 0;
    b = eng::rt().find_as<RudeBusterBolt>(id);  // it may have ended in that frame
    if (b && b->explode == 1 && f.arrival == 0) {
      f.arrival = frame;
      f.dealt = before - gl.monsterhp[0];
      f.final_bolt = b->final_bolt;
      f.chosen_bolt = b->chosen_bolt;
      f.good = core::snd_is_playing(battle::kSndRudeBusterGood) == 1;
      f.burst = core::snd_is_playing(battle::kSndRudeBusterHit) == 1;
    }
  }
  return f;
}

TEST_F(Spells, TheBoltsBonusFollowsHowLongBeforeTheArrivalThePressCame) {
  monster(0, 10000);
  const Flight none = throw_bolt({});
  ASSERT_GE(none.final_bolt, 4 + 7) << "a flight long enough to press at every offset";
  EXPECT_EQ(none.dealt, 100);
  EXPECT_EQ(none.gone, none.arrival + 17);
  const double bonus[] = {30, 28, 22, 20, 13, 11, 10, 0};
  for (int k = 0; k < 8; ++k) {
    SetUp();
    monster(0, 10000);
    const Flight f = throw_bolt({none.final_bolt - k});
    EXPECT_EQ(f.final_bolt, none.final_bolt) << "the press does not change the flight";
    EXPECT_EQ(f.final_bolt - f.chosen_bolt, k);
    EXPECT_EQ(f.dealt, 100 + bonus[k]) << k << " frames before the arrival";
    EXPECT_EQ(f.good, k <= 2) << k;
    EXPECT_TRUE(f.burst);
  }
}

TEST_F(Spells, EarlyPressesAreIgnoredAndOnlyTheFirstLaterOneCounts) {
  monster(0, 10000);
  const double arrival = throw_bolt({}).final_bolt;
  SetUp();
  monster(0, 10000);
  // Presses in the first three flight frames neither count nor block the one on arrival.
  Flight f = throw_bolt({1, 2, 3, arrival});
  EXPECT_EQ(f.chosen_bolt, arrival);
  EXPECT_EQ(f.dealt, 130);
  // The first press from the fourth frame on is the one kept.
  SetUp();
  monster(0, 10000);
  f = throw_bolt({4, arrival});
  EXPECT_EQ(f.chosen_bolt, 4);
  EXPECT_EQ(f.dealt, 100 + RudeBusterBolt::timing_bonus(arrival - 4));
}

TEST_F(Spells, TheRedBoltAddsNinetyAndFlashesRed) {
  monster(0, 10000);
  const Flight f = throw_bolt({}, 1);
  EXPECT_EQ(f.dealt, 190);
  SetUp();
  monster(0, 10000);
  auto* bolt = eng::rt().create<RudeBusterBolt>(130, 190);
  bolt->target = core::g().monsterinstance[0];
  bolt->red = 1;
  bool flashed_red = false;
  for (int i = 0; i < 40; ++i) {
    frames(1);
    eng::rt().with<battle::OFlash>([&](battle::OFlash& o) { flashed_red = flashed_red || o.flashcolor == 255; });
  }
  EXPECT_TRUE(flashed_red);
}

TEST_F(Spells, TheBurstSpreadsEightCopiesAlongTheDiagonals) {
  monster(0, 10000);
  auto* bolt = eng::rt().create<RudeBusterBolt>(130, 190);
  bolt->target = core::g().monsterinstance[0];
  const eng::Id id = bolt->id;
  while (eng::rt().find_as<RudeBusterBolt>(id)->explode == 0) frames(1);
  auto* b = eng::rt().find_as<RudeBusterBolt>(id);
  ASSERT_EQ(b->burst.size(), 8u);
  EXPECT_FALSE(b->visible);
  std::vector<double> speeds;
  for (size_t i = 0; i < 8; ++i) {
    auto* copy = eng::rt().find(b->burst[i]);
    ASSERT_TRUE(copy);
    // Made at the aim point, they have moved once in the frame of the burst.
    EXPECT_NEAR(eng::point_distance(copy->x, copy->y, core::g().monsterx[0], core::g().monstery[0]), 25, 1e-9);
    EXPECT_NEAR(std::fmod(copy->direction(), 90), 45, 1e-9);
    EXPECT_EQ(copy->speed(), 25);
  }
  frames(1);
  b = eng::rt().find_as<RudeBusterBolt>(id);
  ASSERT_TRUE(b);
  // The first four slow to 75 % a frame, the others to 80 %.
  EXPECT_NEAR(eng::rt().find(b->burst[0])->speed(), 18.75, 1e-9);
  EXPECT_NEAR(eng::rt().find(b->burst[7])->speed(), 20, 1e-9);
}

TEST_F(Spells, TheCastHidesWendaThrowsAtItsTenthFrameAndEndsAtItsTwentyEighth) {
  monster(0, 10000);
  auto* cast = eng::rt().create<battle::RudeBusterAnim>(actor(1)->x, actor(1)->y);
  cast->target = core::g().monsterinstance[0];
  const eng::Id id = cast->id;
  EXPECT_FALSE(actor(1)->visible);
  int thrown = 0, ended = 0;
  for (int f = 1; f <= 40 && !ended; ++f) {
    frames(1);
    if (!thrown && count<RudeBusterBolt>() == 1) thrown = f;
    if (!eng::rt().find(id)) ended = f;
  }
  EXPECT_EQ(thrown, 11);  // the first step shows t 0
  EXPECT_EQ(core::snd_is_playing(battle::kSndRudeBusterCast), 1);
  EXPECT_EQ(ended, 29);
  EXPECT_TRUE(actor(1)->visible);
  auto* bolt = first<RudeBusterBolt>();
  ASSERT_TRUE(bolt);
  // With its target gone, the cast throws nothing.
  SetUp();
  cast = eng::rt().create<battle::RudeBusterAnim>(actor(1)->x, actor(1)->y);
  frames(12);
  EXPECT_EQ(count<RudeBusterBolt>(), 0);
}

}  // namespace
