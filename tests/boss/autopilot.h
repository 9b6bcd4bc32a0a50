#pragma once
// Whole turns played by the fixture battle room's autopilot (tests/fixtures/boss/
// fight_fixtures.cpp): one letter a turn, through the real menus; what each enemy phase did is
// read back from the autopilot's fields.
#include <string>
#include <vector>

#include "tests/boss/boss_run.h"

namespace boss_test {

// Heroes that no attack brings down in a test's turns.
inline std::string sturdy_party() {
  return "[Tarn_Stats]\ntarn_hp_=\"9999\"\ntarn_maxhp_=\"9999\"\n"
         "[Wenda_Stats]\nwenda_hp_=\"9999\"\nwenda_maxhp_=\"9999\"\n"
         "[Oberin_Stats]\noberin_hp_=\"9999\"\noberin_maxhp_=\"9999\"\n";
}

struct Played {
  Json state;  // at the end of the run
  Json pilot;  // the autopilot's fields
  std::vector<double> nums(const std::string& name) const { return pilot[name].nums(); }
  std::vector<std::string> texts(const std::string& name) const {
    std::vector<std::string> v;
    for (const Json& j : pilot[name].a) v.push_back(j.str());
    return v;
  }
  Json joker() const {
    auto v = all(state, "Joker");
    return v.empty() ? Json{} : v[0];
  }
};

// `ini` adds lines to the fixture's [boss] section; `stats` is the stats file.
inline Played play(Game& g, const std::string& plan, long frames, const std::string& stats = sturdy_party(),
                   const std::string& ini = "", std::initializer_list<long> states_at = {}) {
  g.fixture("fixture_boss_fight");
  g.write("fx_boss.ini", "[boss]\nflag8=1\nplan=" + plan + "\n" + ini);
  g.write("config/zorbo_config.ini", stats);
  std::vector<std::string> args = {"--seed", "4", "--frames", std::to_string(frames)};
  Game::add_state_at(args, states_at, g);
  auto r = g.run(args);
  EXPECT_EQ(r.status, 0) << r.err;
  Played p;
  p.state = r.state;
  auto pilots = all(r.state, "BossAutopilot");
  if (!pilots.empty()) p.pilot = pilots[0]["fields"];
  return p;
}

}  // namespace boss_test
