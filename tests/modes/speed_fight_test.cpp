// Double speed and the speed-run overlay switched on in the MODE page and played in the real
// boss fight to a kill: the rate ramps from 30 to 60 with the music and the voices pitched one
// frame behind, the frame clock's seconds last 60 frames at 60, the clocks stop at the kill
// and the real-time clock turns yellow; the farewell gives the rate and the voices back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/fight/fight_bot.h"
#include "tests/support/mode_menu.h"
#include "tests/support/picture.h"
#include "tests/support/sound_log.h"

namespace {

using fight::Choice;
using fight::Command;
using fight::FightBot;
using testsupport::Drive;
using testsupport::Game;
using testsupport::Json;
using testsupport::ModeMenu;
using testsupport::Picture;

// The clocks of one frame.
struct Clocks {
  double mili = 0, seconds = 0, minutes = 0;      // real time
  double frames = 0, fseconds = 0, fminutes = 0;  // frames
  double best = 0, active = -1;                   // bestreached; the overlay's `active` (-1: none)
  bool operator==(const Clocks& o) const {
    return mili == o.mili && seconds == o.seconds && minutes == o.minutes && frames == o.frames &&
           fseconds == o.fseconds && fminutes == o.fminutes;
  }
};

TEST(SpeedFight, DoubleSpeedRampsPitchesAndTheClocksStopYellowAtTheKill) {
  Game g(true);
  // 300 HP of 3500 left: a few turns of blows end the boss; the heroes outlast them.
  g.write("config/zorbo_config.ini", fight::boss_stats(300, 3500, 10, 5) +
                                         "[Tarn_Stats]\ntarn_hp_=9999\ntarn_maxhp_=9999\n[Wenda_Stats]\n"
                                         "wenda_hp_=9999\nwenda_maxhp_=9999\n[Oberin_Stats]\noberin_hp_=9999\n"
                                         "oberin_maxhp_=9999\n");
  testsupport::SoundRecording rec(g, false);
  Drive d(g, {"--seed", "11", "--room", ModeMenu::kSetupRoom});
  rec.done_starting();
  ModeMenu menu(d);
  ASSERT_TRUE(menu.switch_on({ModeMenu::speedrun, ModeMenu::double_speed}));
  ASSERT_TRUE(menu.start_fight());
  const long battle = d.frame();
  FightBot bot(d, [](int, int) { return Choice{Command::fight}; });

  // Frame by frame until the boss falls, then a little longer.
  std::map<long, Clocks> clocks;
  long killed = 0;
  auto record = [&] {
    Json gl = d.ask(
        "global f_timer_frames f_timer_seconds f_timer_minutes timer_mili timer_seconds timer_minutes "
        "bestreached monsterhp");
    Clocks c{gl["timer_mili"].num(),     gl["timer_seconds"].num(),   gl["timer_minutes"].num(),
             gl["f_timer_frames"].num(), gl["f_timer_seconds"].num(), gl["f_timer_minutes"].num(),
             gl["bestreached"].num()};
    for (const Json& s : d.instances("Speedrunner")) c.active = s["fields"]["active"].num();
    clocks[d.frame()] = c;
    if (!killed && gl["monsterhp"][0].num() <= 0) killed = d.frame();
  };
  ASSERT_TRUE(bot.run_until(
      [&] {
        record();
        return killed && d.frame() >= killed + 40;
      },
      4000))
      << d.room();
  d.send("shot " + g.path("kill.png"));
  ASSERT_TRUE(bot.run_until_room(ModeMenu::kSetupRoom, 6000)) << d.room();
  d.step(5);
  ASSERT_EQ(d.quit(), 0);
  const auto log = rec.log();

  // The ramp: 31 on the battle's first frame, one more a frame to 60, held to the boss's end.
  long ramp = 0;
  for (long f = battle; f < battle + 200 && !ramp; ++f)
    if (log.at(f).speed != 30) ramp = f;
  ASSERT_GT(ramp, 0) << "the rate never rose";
  for (long k = 0; k < 40; ++k) EXPECT_EQ(log.at(ramp + k).speed, std::min(31.0 + k, 60.0)) << "frame " << k;
  for (long f = ramp + 29; f <= killed; ++f) ASSERT_EQ(log.at(f).speed, 60) << "frame " << f;
  // The pitch of the battle music and of the voices' later plays: the rate before this
  // frame's change over 40, from 0.75 on the first frame to 1.5.
  for (long f = ramp; f <= ramp + 40; ++f) {
    const double want = log.at(f - 1).speed / 40;
    EXPECT_NEAR(log.at(f).pitch[0], want, 1e-9) << "frame " << f - ramp;
    EXPECT_NEAR(log.at(f).voice_pitch, want, 1e-9) << "frame " << f - ramp;
    EXPECT_NEAR(log.at(f).clip_pitch, want, 1e-9) << "frame " << f - ramp;
  }
  EXPECT_NEAR(log.at(ramp).pitch[0], 0.75, 1e-9);

  // The frame clock at 60 frames a second: a second every 60 frames, its frames 0 to 59.
  std::vector<long> ticks;
  for (long f = ramp + 30; f < killed; ++f) {
    const Clocks &a = clocks.at(f), &b = clocks.at(f + 1);
    if (b.fseconds != a.fseconds) ticks.push_back(f + 1);
    ASSERT_LE(b.frames, 59);
  }
  ASSERT_GE(ticks.size(), 2u) << "the fight was over too soon";
  for (size_t i = 1; i < ticks.size(); ++i) EXPECT_EQ(ticks[i] - ticks[i - 1], 60);

  // The kill: the clocks stop and the real-time clock is yellow; the overlay is still there.
  ASSERT_GT(killed, 0);
  const Clocks& end = clocks.at(killed);
  EXPECT_EQ(end.active, 0);
  EXPECT_EQ(end.best, 1);
  EXPECT_TRUE(clocks.at(killed + 40) == end) << "the clocks went on after the kill";
  EXPECT_FALSE(clocks.at(killed - 1) == clocks.at(killed - 2)) << "they ran until it";
  Picture kill;
  ASSERT_TRUE(kill.load(g.path("kill.png")));
  // The real-time clock's digits in the box: red and green lit, no blue.
  const int yellow = kill.count(
      262, 10, 380, 40, [&](int x, int y) { return kill.r(x, y) > 200 && kill.g(x, y) > 200 && kill.b(x, y) < 60; });
  EXPECT_GT(yellow, 30);

  // Past the farewell: 30 frames a second and the voices at pitch 1 again.
  const testsupport::SoundFrame& after = std::prev(log.end())->second;
  EXPECT_EQ(after.speed, 30);
  EXPECT_EQ(after.voice_pitch, 1);
  EXPECT_EQ(after.clip_pitch, 1);
}

}  // namespace
