// What the fight's intro sounds like through the mixer: the pre-fight song heard at its level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/harness.h"
#include "tests/support/sound_log.h"

namespace {

using testsupport::Game;

// One game frame's share of the silent sink at 30 frames a second.
constexpr size_t kTick = eng::kAudioRate / 30;

// The gain g and the left-over share of the power when `mix` over `frames` (game frames) is
// taken for g x `track` with the track's first frame at output frame `start`.
struct Fit {
  double gain = 0, residual = 1;
};
Fit fit(const std::vector<float>& mix, const std::vector<float>& track, size_t start, const std::vector<long>& frames) {
  double xy = 0, xx = 0, yy = 0;
  for (long f : frames)
    for (size_t i = 2 * (static_cast<size_t>(f - 1) * kTick); i < 2 * static_cast<size_t>(f) * kTick; ++i) {
      if (i < 2 * start || i >= mix.size() || i - 2 * start >= track.size()) continue;
      const double x = track[i - 2 * start], y = mix[i];
      xy += x * y;
      xx += x * x;
      yy += y * y;
    }
  Fit r;
  if (xx <= 0) return r;
  r.gain = xy / xx;
  r.residual = yy > 0 ? (yy - 2 * r.gain * xy + r.gain * r.gain * xx) / yy : 1;
  return r;
}

TEST(FightMusic, TheIntroPlaysThePreFightSongAtTheTablesLevelOnceFadedIn) {
  struct Case {
    const char* ini;
    const char* file;
    double volume, pitch, faded_in;  // the loop's own level and pitch, the fade-in's top
  };
  const Case cases[] = {{"", "prejoker.ogg", 0.75, 0.85, 0.75},
                        {"zorbo_mod=1\n", "pregusk.ogg", 0.9, 1, 0.9},
                        {"dodiz_mode=1\n", "predog.ogg", 0.95, 1, 1}};
  for (const Case& c : cases) {
    Game g(true);
    g.fixture("fixture_boss_fight");
    g.write("fx_boss.ini", std::string("[boss]\nfirst_time=0\n") + c.ini);  // the full intro
    testsupport::SoundRecording rec(g);
    const long last = 130;  // the walk-in, before the first talk
    auto r = g.run({"--seed", "1", "--frames", std::to_string(last)});
    rec.done_starting();
    ASSERT_EQ(r.status, 0) << r.err;
    const auto log = rec.log();
    const std::vector<float> mix = rec.wav();
    ASSERT_GE(mix.size(), 2 * kTick * last) << c.ini;

    // Frames from the fade-in's top on with no effect playing in them or next to them.
    std::vector<long> quiet;
    for (long f = 80; f + 1 < last; ++f)
      if (log.at(f - 1).play.empty() && log.at(f).play.empty() && log.at(f + 1).play.empty()) quiet.push_back(f);
    ASSERT_GE(quiet.size(), 30u) << c.ini;
    const std::vector<float> track = testsupport::render_track(g.path("mus/") + c.file, kTick * last, c.pitch);
    ASSERT_FALSE(track.empty()) << c.file;
    // The song starts in the room's first frame, some frames into the run.
    Fit best;
    for (long f = 0; f < 60; ++f) {
      const Fit at = fit(mix, track, static_cast<size_t>(f) * kTick, quiet);
      if (at.residual < best.residual) best = at;
    }
    EXPECT_LT(best.residual, 1e-4) << c.ini << " gain " << best.gain;
    EXPECT_NEAR(best.gain, c.volume * c.faded_in, 0.01) << c.ini;
  }
}

}  // namespace
