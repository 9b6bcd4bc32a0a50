// Chaos mode switched on in the MODE page and played in the real boss fight: its changes come
// on its 301st step and every 301 after (395 with the skeleton, 318 with the dog), the picture
// is mirrored, flipped or turned, and the music cuts from track to track, as recorded from the
// mixer's output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <tuple>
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

constexpr int kFramesPerTick = 1470;  // the mixer's frames in one game frame at 30 frames a second

// Heroes who outlast any number of turns.
const char* const kToughParty =
    "[Tarn_Stats]\ntarn_hp_=99999\ntarn_maxhp_=99999\n[Wenda_Stats]\nwenda_hp_=99999\nwenda_maxhp_=99999\n"
    "[Oberin_Stats]\noberin_hp_=99999\noberin_maxhp_=99999\n";

// What each picture mode presents and which track it lets be heard (0 main, 1 reversed, 2
// upside-down).
struct PictureMode {
  bool mirror, flip;
  double turn;
  int track;
};
constexpr PictureMode kModes[] = {{false, false, 0, 0}, {true, false, 0, 1},    {false, true, 0, 2},
                                  {true, true, 0, 2},   {false, false, 1.5, 0}, {false, false, -1.5, 0}};

// One frame of the ChaosChaos screen as the dump shows it.
struct ChaosFrame {
  long step = 0;  // steps since its creation
  double timer = 0, choice = 0, wobble = 0, shake = 0;
  double angle = 0;                   // the view's
  double wobble_x = 0, wobble_y = 0;  // the offset the picture is presented at
};

// The share of the pixels of rows [y0, y1) of `before` (a picture as rendered, its view not
// turned) that `after` shows where its frame puts them: turned counterclockwise by the view's
// angle about the centre, mirrored or flipped, and presented at the wobble's offset. Meant for
// what is drawn at a place in the view, which a shake does not move. Pixels sent outside the
// picture are not counted.
double matching(const Picture& before, const Picture& after, const PictureMode& m, const ChaosFrame& f, int y0,
                int y1) {
  const double rad = f.angle * M_PI / 180, c = std::cos(rad), s = std::sin(rad);
  int same = 0, all = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < 640; ++x) {
      const double dx = x + 0.5 - 320, dy = y + 0.5 - 240;
      int u = static_cast<int>(std::floor(320 + c * dx + s * dy));
      int v = static_cast<int>(std::floor(240 - s * dx + c * dy));
      if (m.mirror) u = 639 - u;
      if (m.flip) v = 479 - v;
      u += static_cast<int>(std::lround(f.wobble_x));
      v += static_cast<int>(std::lround(f.wobble_y));
      if (u < 0 || u >= 640 || v < 0 || v >= 480) continue;
      ++all;
      bool eq = true;
      for (int k = 0; k < 3; ++k) eq = eq && after.c(u, v, k) == before.c(x, y, k);
      same += eq ? 1 : 0;
    }
  return all ? static_cast<double>(same) / all : 0;
}

// A fight from the setup room with chaos and the given rows switched on in the MODE page; the
// party defends, or Tarn checks the boss in the first turn. Plays until the chaos screen has
// run `steps` steps, each one's fields kept, with a picture just before its change on step
// `period` and one 25 frames into it, once the flash has faded.
class ChaosFight {
 public:
  ChaosFight(Game& g, const char* seed, long period, std::initializer_list<ModeMenu::Row> rows)
      : g_(g),
        period_(period),
        d_(g, {"--seed", seed, "--room", ModeMenu::kSetupRoom}),
        bot_(d_, [](int slot, int turn) { return Choice{slot == 0 && turn == 1 ? Command::act : Command::defend}; }) {
    ModeMenu menu(d_);
    EXPECT_TRUE(menu.switch_on(rows));
    EXPECT_TRUE(menu.switch_on({ModeMenu::chaos}));
    EXPECT_TRUE(menu.start_fight());
  }
  Drive& drive() { return d_; }
  long born() const { return born_; }

  bool play(long steps) {
    if (!bot_.run_until([&] { return !d_.instances("ChaosChaos").empty(); }, 4000)) {
      ADD_FAILURE() << "no chaos screen; room " << d_.room();
      return false;
    }
    born_ = d_.frame();
    frames_.push_back(read(0));
    for (long k = 1; k <= steps; ++k) {
      bot_.frame();
      if (d_.room() != ModeMenu::kBattleRoom) {
        ADD_FAILURE() << "the fight ended at step " << k;
        return false;
      }
      frames_.push_back(read(k));
      if (k == period_ - 1 || k == period_ + 24) d_.send("shot " + g_.path("step" + std::to_string(k) + ".png"));
    }
    return true;
  }
  const std::vector<ChaosFrame>& frames() const { return frames_; }
  const std::vector<std::string>& texts() const { return texts_; }
  std::vector<long> changes() const {
    std::vector<long> out;
    for (const ChaosFrame& f : frames_)
      if (f.step > 0 && f.timer == 0) out.push_back(f.step);
    return out;
  }

 private:
  ChaosFrame read(long step) {
    Json s = d_.state();
    const std::string& text = s["global"]["msg"][0].str();
    if (texts_.empty() || texts_.back() != text) texts_.push_back(text);
    ChaosFrame f;
    f.step = step;
    f.angle = s["view"]["angle"].num();
    for (const Json& i : testsupport::instances_of(s, "ChaosChaos")) {
      f.timer = i["fields"]["chaos_timer"].num();
      f.choice = i["fields"]["chaos_choice"].num();
      f.wobble = i["fields"]["sin_choice"].num();
      f.shake = i["fields"]["shake_choice"].num();
      f.wobble_x = i["fields"]["view_sin_x"].num();
      f.wobble_y = i["fields"]["view_sin_y"].num();
    }
    return f;
  }
  const Game& g_;
  long period_;
  Drive d_;
  FightBot bot_;
  long born_ = 0;
  std::vector<ChaosFrame> frames_;
  std::vector<std::string> texts_;
};

// The view's angle: upright at every change, then turning 1.5 degrees a frame in modes 4, 5.
void expect_the_view_turns_by_mode(const std::vector<ChaosFrame>& f) {
  for (size_t k = 1; k < f.size(); ++k) {
    const double turn = kModes[static_cast<int>(f[k].choice)].turn;
    const double want = f[k].timer == 0 ? turn : f[k - 1].angle + turn;
    ASSERT_NEAR(std::fmod(f[k].angle - want, 360), 0, 1e-6) << "step " << k;
  }
}

// The first change, 25 frames in, as its mode presents it, against the plain picture before it.
void expect_the_first_change_presented(const Game& g, const std::vector<ChaosFrame>& f, long period) {
  const ChaosFrame& c = f[static_cast<size_t>(period + 24)];
  const PictureMode& m = kModes[static_cast<int>(c.choice)];
  SCOPED_TRACE("mode " + std::to_string(c.choice) + " wobble " + std::to_string(c.wobble_x) + "," +
               std::to_string(c.wobble_y) + " angle " + std::to_string(c.angle));
  Picture before, after;
  ASSERT_TRUE(before.load(g.path("step" + std::to_string(period - 1) + ".png")));
  ASSERT_TRUE(after.load(g.path("step" + std::to_string(period + 24) + ".png")));
  // The party panel's band holds still between the two frames.
  // The party panel's band holds still between the two frames (a turned picture's pixels are
  // sampled anew, and some come out otherwise).
  const double moved = matching(before, after, m, c, 330, 360),
               still = matching(before, after, kModes[0], {}, 330, 360);
  EXPECT_GT(moved, m.turn != 0 ? 0.8 : 0.95);
  EXPECT_LT(still, 0.6) << "and not as rendered";
}

TEST(ChaosFight, ChangesEvery301StepsTurningOrMirroringThePictureAndCuttingTheMusic) {
  Game g(true);
  g.write("config/zorbo_config.ini", kToughParty);
  testsupport::SoundRecording rec(g);
  ChaosFight fight(g, "5", 301, {});
  rec.done_starting();
  Drive& d = fight.drive();
  ASSERT_TRUE(fight.play(630));
  ASSERT_EQ(d.quit(), 0);
  EXPECT_EQ(fight.changes(), (std::vector<long>{301, 602}));
  const std::vector<ChaosFrame>& f = fight.frames();
  EXPECT_EQ(f[300].choice, 0) << "the picture as rendered until the first change";
  expect_the_view_turns_by_mode(f);
  expect_the_first_change_presented(g, f, 301);

  // The music: the mixer's log and its output. One loop is heard at a time, at chaos's gain.
  const auto log = rec.log();
  const double vol = 0.7;
  for (long k = 1; k <= 630; ++k) {
    const testsupport::SoundFrame& s = log.at(fight.born() + k);
    const int track = kModes[static_cast<int>(f[static_cast<size_t>(k)].choice)].track;
    for (int t = 0; t < 3; ++t)
      ASSERT_NEAR(s.heard[t], t != track ? 0 : t == 0 ? vol : vol + 0.025, 1e-9) << "step " << k << " loop " << t;
  }
  // The three loops start together in the battle's first frame.
  long start = 0;
  for (const auto& [frame, s] : log)
    if (s.pitch[0] > 0) {
      start = frame;
      break;
    }
  ASSERT_GT(start, 0);
  EXPECT_GT(log.at(start).pitch[1], 0);
  EXPECT_GT(log.at(start).pitch[2], 0);
  // In the output, at each change that cuts to another track: the fit of the three tracks to
  // what was heard in the hundred frames before it and after it, leaving out the frames in
  // which a sound effect played (but for the change's own flash sound).
  const std::vector<float> wav = rec.wav();
  const size_t offset = static_cast<size_t>(start - 1) * kFramesPerTick;
  const long end = fight.born() + 630;
  ASSERT_GE(wav.size(), 2 * static_cast<size_t>(end) * kFramesPerTick);
  const std::string mus = std::string(ZORBO_PLAY_DIR) + "/mus/";
  std::vector<float> tracks[3];
  const char* names[] = {"joker.ogg", "joker_reversed.ogg", "joker_upsidedown.ogg"};
  for (int t = 0; t < 3; ++t)
    tracks[t] = testsupport::render_track(mus + names[t], static_cast<size_t>(end) * kFramesPerTick - offset);
  const std::array<const std::vector<float>*, 3> refs = {&tracks[0], &tracks[1], &tracks[2]};
  const auto track = [&](long step) { return kModes[static_cast<int>(f[static_cast<size_t>(step)].choice)].track; };
  int cuts = 0;
  for (long change : {301L, 602L}) {
    if (track(change) == track(change - 1)) continue;
    ++cuts;
    SCOPED_TRACE(change);
    for (auto [first, last] : {std::pair{change - 100, change - 1}, std::pair{change, std::min(change + 100, 630L)}}) {
      std::vector<std::pair<size_t, size_t>> quiet;
      for (long k = first; k <= last; ++k) {
        const long frame = fight.born() + k;
        std::set<int> others = log.at(frame).play;
        others.erase(55);
        if (others.empty())
          quiet.emplace_back(static_cast<size_t>(frame - 1) * kFramesPerTick,
                             static_cast<size_t>(frame) * kFramesPerTick);
      }
      ASSERT_GE(quiet.size(), 5u) << "too few frames without sound effects from step " << first;
      const auto gains = testsupport::fit_gains(wav, offset, refs, quiet);
      for (int t = 0; t < 3; ++t)
        EXPECT_NEAR(gains[static_cast<size_t>(t)],
                    t != track(first) ? 0
                    : t == 0          ? vol
                                      : vol + 0.025,
                    0.02)
            << "track " << t << " from step " << first;
    }
  }
  EXPECT_GT(cuts, 0) << "the seed gives no change of track now";
}

TEST(ChaosFight, TheSkeletonSpeaksWithItsOwnVoicesAndNameAndChaosWaits395Steps) {
  Game g(true);
  g.write("config/zorbo_config.ini", kToughParty);
  testsupport::SoundRecording rec(g, false);
  ChaosFight fight(g, "4", 395, {ModeMenu::skeleton});
  rec.done_starting();
  Drive& d = fight.drive();
  ASSERT_TRUE(fight.play(420));
  EXPECT_EQ(d.global("monstername")[0].str(), "GUSK");
  ASSERT_EQ(d.quit(), 0);
  EXPECT_EQ(fight.changes(), (std::vector<long>{395}));
  expect_the_view_turns_by_mode(fight.frames());
  expect_the_first_change_presented(g, fight.frames(), 395);
  const std::vector<std::string>& texts = fight.texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "*古斯克 &*没有击败这个敌人的策略。祝你好运！/%"), texts.end())
      << "Tarn's check names the skeleton";

  // The boss's ten voices and the skeleton's clips: a voice is heard for one frame at most,
  // and the next frame plays its clip.
  constexpr int kVoices[10][2] = {{24, 62}, {26, 63}, {25, 64}, {27, 65}, {28, 66},
                                  {29, 67}, {30, 68}, {31, 69}, {32, 70}, {33, 71}};
  const auto log = rec.log();
  int clips = 0;
  for (const auto& [frame, s] : log) {
    auto next = log.find(frame + 1);
    auto last = log.find(frame - 1);
    for (const auto& [voice, clip] : kVoices) {
      if (s.playing(clip) && (last == log.end() || !last->second.playing(clip))) ++clips;
      if (!s.playing(voice) || next == log.end()) continue;
      EXPECT_FALSE(next->second.playing(voice)) << "voice " << voice << " still heard in frame " << frame + 1;
      EXPECT_TRUE(next->second.playing(clip)) << "no clip " << clip << " in frame " << frame + 1;
    }
  }
  EXPECT_GT(clips, 0) << "the skeleton never spoke";
}

TEST(ChaosFight, WithTheDogChaosWaits318Steps) {
  Game g(true);
  g.write("config/zorbo_config.ini", kToughParty);
  ChaosFight fight(g, "3", 318, {ModeMenu::dog});
  ASSERT_TRUE(fight.play(345));
  ASSERT_EQ(fight.drive().quit(), 0);
  EXPECT_EQ(fight.changes(), (std::vector<long>{318}));
  expect_the_view_turns_by_mode(fight.frames());
  expect_the_first_change_presented(g, fight.frames(), 318);
}

}  // namespace
