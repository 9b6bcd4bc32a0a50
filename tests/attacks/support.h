#pragma once
// The attack rooms (tests/fixtures/boss/attack_fixtures.cpp): a standing box centred on
// (320, 170), the soul's centre on it, the controller counting the phase down, one generator.
// Room frame t = 1 is the generator's first step.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/support/fixture_run.h"
#include "tests/support/harness.h"

namespace attacks {

using testsupport::Dumps;
using testsupport::Game;
using testsupport::Json;

constexpr double kBoxX = 320, kBoxY = 170;  // also the soul's centre at the start
constexpr double kBoxTop = 94, kBoxBottom = 246;

// The harness frame of room frame t.
inline long at(long t) { return testsupport::kFixtureFirstFrame + t - 1; }

inline Dumps run(Game& g, const std::string& room, const std::vector<long>& room_frames, const std::string& keys = "") {
  std::vector<long> frames;
  for (long t : room_frames) frames.push_back(at(t));
  return testsupport::run_room(g, room, keys, frames);
}

inline std::vector<Json> all(const Json& s, const std::string& cls) { return testsupport::instances_of(s, cls); }
inline std::vector<Json> all(const Dumps& d, long t, const std::string& cls) { return all(d[at(t)], cls); }
inline double field(const Json& i, const std::string& name) { return i["fields"][name].num(); }
inline Json log_of(const Dumps& d, long t) {
  auto v = all(d, t, "AttackFixtureLog");
  return v.empty() ? Json{} : v[0]["fields"];
}
// The instance with that id, or null.
inline Json by_id(const std::vector<Json>& v, double id) {
  for (const Json& i : v)
    if (i["id"].num() == id) return i;
  return Json{};
}
inline std::vector<Json> with_sprite(const std::vector<Json>& v, const std::string& sprite) {
  std::vector<Json> out;
  for (const Json& i : v)
    if (i["sprite"].str() == sprite) out.push_back(i);
  return out;
}
inline double dist(double x0, double y0, double x1, double y1) { return std::hypot(x1 - x0, y1 - y0); }

// Every class an attack can leave behind: bullets, spawners, clones, the generator.
inline const std::vector<std::string>& pattern_classes() {
  static const std::vector<std::string> v = {"DBulletController",      "CollideBullet",  "RegularBullet",
                                             "RegularBulletPermanent", "JokerTeleport",  "SuitBomb",
                                             "HeartBombBlast",         "CarouselBullet", "SpadeRing",
                                             "ClubsBulletDark",        "DBulletVert",    "CenterScythe"};
  return v;
}
inline int pattern_left(const Json& s) {
  int n = 0;
  for (const std::string& c : pattern_classes()) n += static_cast<int>(all(s, c).size());
  return n;
}

}  // namespace attacks
