// The finale attack end to end in its test room: the box going, the two opening lasers, the
// rain with its shrinking gaps and aimed columns, the clone and its scripted volley, the giant
// scythe and the white-out, the soul set down and `turntimer` 11; hard mode's and the
// three-boss mode's changes; the clone brought forward by grazes.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/support/fixture_run.h"
#include "tests/support/harness.h"
#include "tests/support/picture.h"

namespace {

using testsupport::Dumps;
using testsupport::Game;
using testsupport::Json;
using testsupport::Picture;
using testsupport::run_room;

constexpr long F0 = testsupport::kFixtureFirstFrame;  // the finale's first step
long at(long realtimer) { return F0 + realtimer; }

std::vector<Json> all(const Json& s, const std::string& cls) { return testsupport::instances_of(s, cls); }
double field(const Json& i, const std::string& name) { return i["fields"][name].num(); }
Json gen(const Json& s) {
  std::vector<Json> v = all(s, "DBulletController");
  EXPECT_EQ(v.size(), 1u);
  return v.empty() ? Json{} : v[0];
}
Json heart(const Json& s) { return all(s, "Heart").at(0); }

// The rain's schedule: the first scythe at step 60, then gaps of 15 down to 7 frames.
std::vector<long> rain_steps(int count) {
  std::vector<long> v = {60};
  for (int k = 1; k < count; ++k) v.push_back(v.back() + std::max(16 - k, 7));
  return v;
}

// The x of the laser scythes made in frame f (not in the dump before).
std::multiset<double> new_lasers(const Dumps& d, long f) {
  std::set<double> before;
  for (const Json& l : all(d[f - 1], "LaserScythe")) before.insert(l["id"].num());
  std::multiset<double> xs;
  for (const Json& l : all(d[f], "LaserScythe"))
    if (!before.count(l["id"].num())) xs.insert(l["x"].num());
  return xs;
}

std::vector<long> around(const std::vector<long>& steps) {
  std::vector<long> v;
  for (long s : steps) {
    v.push_back(at(s) - 1);
    v.push_back(at(s));
  }
  return v;
}

// The clone comes in the step of the 29th rain scythe; jokertimer is 1 in that step.
constexpr long kClone = 292;
long jt(long j) { return at(kClone) + j - 1; }

struct Volley {
  long j;
  std::multiset<double> xs;
};
const std::vector<Volley> kVolleys = {{40, {40, 580}},  {46, {130, 490}}, {52, {220, 400}},    {66, {310}},
                                      {80, {220, 400}}, {86, {130, 490}}, {98, {40, 310, 580}}};
constexpr long kSwept = kClone + 301 + 12;  // the phase clock runs out after turntimer 11

void rain_on_schedule(const Dumps& d) {
  const std::vector<long> steps = rain_steps(30);
  ASSERT_EQ(steps[28], kClone);

  const Json& s0 = d[at(0)];
  EXPECT_EQ(field(gen(s0), "special"), 1);
  EXPECT_EQ(field(gen(s0), "rank"), 16);
  EXPECT_EQ(s0["global"]["sp"].num(), 10);
  EXPECT_EQ(field(heart(s0), "wspeed"), 10);
  EXPECT_EQ(field(heart(s0), "boundaryup"), 160);
  EXPECT_EQ(heart(s0)["y"].num(), 162 + 16);
  EXPECT_EQ(field(all(d[at(1)], "TensionBar").at(0), "disappear"), 1.5) << "the bar slides away";
  EXPECT_EQ(all(s0, "Marker").size(), 1u) << "the darkening cover";
  EXPECT_EQ(all(s0, "Marker").at(0)["depth"].num(), 3);
  EXPECT_LT(heart(s0)["depth"].num(), 3) << "the soul in front of the cover and the panel";
  // Ten steps of sinking soul (which then slides off the box's border it was set on) and
  // fading box; the box is gone on the eleventh.
  EXPECT_GE(heart(d[at(9)])["y"].num(), 162 + 160);
  EXPECT_LE(heart(d[at(9)])["y"].num(), 162 + 160 + 10);
  EXPECT_EQ(all(d[at(9)], "Growtangle").size(), 1u);
  EXPECT_TRUE(all(d[at(10)], "Growtangle").empty());
  // The two opening lasers, left then right.
  EXPECT_TRUE(all(d[at(19)], "LaserScythe").empty());
  EXPECT_EQ(new_lasers(d, at(20)), (std::multiset<double>{40}));
  EXPECT_EQ(new_lasers(d, at(40)), (std::multiset<double>{570}));

  const double soul_column = std::floor((heart(d[at(60)])["x"].num() + 8) / 90);
  for (size_t k = 0; k < steps.size(); ++k) {
    SCOPED_TRACE("rain scythe " + std::to_string(k + 1) + " at step " + std::to_string(steps[k]));
    const Json& before = gen(d[at(steps[k]) - 1]);
    const Json& now = gen(d[at(steps[k])]);
    EXPECT_EQ(field(before, "amount"), double(k));
    EXPECT_EQ(field(now, "amount"), double(k + 1));
    EXPECT_EQ(field(now, "rank"), std::max(15.0 - k, 7.0));
    const double c = field(now, "prevmake");
    if (k >= 3 && k % 3 == 0) { EXPECT_EQ(c, soul_column) << "aimed at the soul"; }
    std::multiset<double> want = {40 + 90 * c};
    if (c == 1) want.insert(490);
    if (c == 0) want.insert(580);
    EXPECT_EQ(new_lasers(d, at(steps[k])), want);
  }
  // The clone in the step of the 29th; the 30th still falls, and no more after it.
  EXPECT_EQ(field(gen(d[at(kClone) - 1]), "special"), 1);
  EXPECT_EQ(field(gen(d[at(kClone)]), "special"), 2);
  EXPECT_EQ(field(gen(d[at(kClone)]), "jokertimer"), 1);
  EXPECT_EQ(field(gen(d[at(kClone + 30)]), "amount"), 30);
}

void volley_giant_and_fade_back(const Dumps& d) {
  for (const Volley& v : kVolleys) {
    SCOPED_TRACE("volley at " + std::to_string(v.j));
    EXPECT_EQ(new_lasers(d, jt(v.j)), v.xs);
  }
  // The giant scythe, trembling, and the rumble under it.
  std::vector<Json> giant;
  for (const Json& l : all(d[jt(130)], "LaserScythe"))
    if (field(l, "scale") == 16) giant.push_back(l);
  ASSERT_EQ(giant.size(), 1u);
  EXPECT_EQ(field(giant[0], "remrot"), 160);
  EXPECT_EQ(field(giant[0], "rotspeed"), 0);
  EXPECT_NE(field(gen(d[jt(130)]), "rumble"), 148);
  EXPECT_EQ(field(gen(d[jt(130)]), "vol"), 0);
  for (long j : {131L, 200L}) {
    double gx = 0;
    for (const Json& l : all(d[jt(j)], "LaserScythe"))
      if (field(l, "scale") == 16) gx = l["x"].num();
    EXPECT_GE(gx, 320);
    EXPECT_LT(gx, 328);
  }
  EXPECT_NEAR(field(gen(d[jt(200)]), "vol"), 0.7, 1e-9);
  // At full white (step 260) the cover and the giant scythe go; at 1.3 (290) the fade back.
  EXPECT_EQ(all(d[jt(259)], "Marker").size(), 2u);
  EXPECT_EQ(all(d[jt(260)], "Marker").size(), 1u);
  EXPECT_EQ(field(gen(d[jt(289)]), "special"), 2);
  EXPECT_EQ(field(gen(d[jt(290)]), "special"), 3);
  EXPECT_EQ(field(all(d[jt(291)], "TensionBar").at(0), "disappear"), 2) << "the bar comes back";
  // Thirteen steps of fade back, the soul held in the middle, then turntimer 11.
  EXPECT_EQ(field(gen(d[jt(301)]), "special"), 3);
  const Json& done = d[jt(302)];
  EXPECT_EQ(field(gen(done), "special"), 4);
  EXPECT_EQ(done["global"]["turntimer"].num(), 11);
  EXPECT_EQ(heart(done)["x"].num(), 320);
  EXPECT_EQ(heart(done)["y"].num(), 120);
  // No red sweep outside hard mode; the phase runs out and the sweep takes the generator.
  EXPECT_TRUE(all(d[jt(155)], "SurpriseScythe").empty());
  EXPECT_TRUE(all(d[at(kSwept)], "DBulletController").empty());
}

// The white-out covers the whole picture at its height; the darkening cover blacks out the
// arena behind the rain.
void dark_then_white(const Game& g) {
  Picture dark, white;
  ASSERT_TRUE(dark.load(g.path("dark.png")));
  ASSERT_TRUE(white.load(g.path("white.png")));
  // The arena's corners are black; the sunk soul still shows.
  EXPECT_EQ(dark.lit(200, 0, 440, 60), 0);
  EXPECT_EQ(dark.lit(560, 400, 640, 480), 0);
  EXPECT_GT(dark.lit(312, 322, 328, 338), 0);
  EXPECT_EQ(white.count(0, 0, 640, 480, [&](int x, int y) { return white.white(x, y); }), 640 * 480);
}

// One run of the whole normal-mode finale serves the checks below (ctest runs every test in a
// process of its own, so they share one test): dumps at every frame they read and two
// pictures. Left is held through the fade back: the soul stays where it is set.
class Finale : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    game_ = new Game;
    std::vector<long> frames = around(rain_steps(30));
    for (long s : {0L, 1L, 9L, 10L, 19L, 20L, 39L, 40L, kClone + 30, kSwept}) frames.push_back(at(s));
    for (const Volley& v : kVolleys) {
      frames.push_back(jt(v.j) - 1);
      frames.push_back(jt(v.j));
    }
    for (long j : {130L, 131L, 154L, 155L, 200L, 259L, 260L, 289L, 290L, 291L, 301L, 302L}) frames.push_back(jt(j));
    game_->fixture("fixture_finale");
    std::string keys = std::to_string(jt(285));
    keys += " down Left\n";
    game_->keys(keys);
    std::vector<std::string> args = {"--seed", "1", "--frames", std::to_string(at(kSwept) + 1)};
    shot(args, at(30), "dark.png");
    shot(args, jt(261), "white.png");
    for (long f : frames) {
      args.push_back("--state-at");
      args.push_back(frame_file(f, name(f)));
    }
    auto r = game_->run(args);
    status_ = r.status;
    dumps_ = new Dumps;
    for (long f : frames) dumps_->at[f] = game_->json(name(f));
  }
  // Built piece by piece: GCC 12 warns falsely about a chain of string additions.
  static std::string name(long f) {
    std::string n = "s";
    n += std::to_string(f);
    n += ".json";
    return n;
  }
  static std::string frame_file(long f, const std::string& file) {  // "N:PATH", as --shot and --state-at take it
    std::string a = std::to_string(f);
    a += ":";
    a += game_->path(file);
    return a;
  }
  static void shot(std::vector<std::string>& args, long f, const std::string& file) {
    args.push_back("--shot");
    args.push_back(frame_file(f, file));
  }
  static void TearDownTestSuite() {
    delete dumps_;
    delete game_;
  }
  void SetUp() override { ASSERT_EQ(status_, 0); }
  static Game* game_;
  static Dumps* dumps_;
  static int status_;
};
Game* Finale::game_ = nullptr;
Dumps* Finale::dumps_ = nullptr;
int Finale::status_ = -1;

TEST_F(Finale, RunsItsStagesOnScheduleFromTheRainToTheSoulSetDown) {
  {
    SCOPED_TRACE("the box, the opening lasers and the rain");
    rain_on_schedule(*dumps_);
  }
  {
    SCOPED_TRACE("the clone's volley, the giant scythe and the fade back");
    volley_giant_and_fade_back(*dumps_);
  }
  {
    SCOPED_TRACE("the dark and the white-out");
    dark_then_white(*game_);
  }
}

// Hard mode: a faster soul, ten more rain scythes (so the clone comes with the 39th), trails
// behind the falling scythes, and the red scythe across the screen at the soul's height.
TEST(FinaleModes, HardMode) {
  Game g;
  const long clone = rain_steps(39).back();
  const long sweep = at(clone) + 154;  // jokertimer 155
  Dumps d = run_room(g, "fixture_finale_hard", "", {at(1), at(80), at(clone) - 1, at(clone), sweep - 1, sweep});
  EXPECT_EQ(d[at(1)]["global"]["sp"].num(), 11);
  EXPECT_EQ(field(heart(d[at(1)]), "wspeed"), 11);
  EXPECT_FALSE(all(d[at(80)], "Afterimage").empty());
  EXPECT_EQ(field(gen(d[at(clone) - 1]), "special"), 1);
  EXPECT_EQ(field(gen(d[at(clone)]), "special"), 2);
  EXPECT_EQ(field(gen(d[at(clone)]), "amount"), 39);
  EXPECT_TRUE(all(d[sweep - 1], "SurpriseScythe").empty());
  std::vector<Json> sw = all(d[sweep], "SurpriseScythe");
  ASSERT_EQ(sw.size(), 1u);
  EXPECT_EQ(sw[0]["y"].num(), heart(d[sweep - 1])["y"].num());
  EXPECT_EQ(sw[0]["x"].num(), -30 + 24);
  EXPECT_EQ(field(sw[0], "target"), 3);
  EXPECT_EQ(field(sw[0], "damage"), 124);
  EXPECT_EQ(field(sw[0], "image_blend"), 255);
}

// The three-boss mode keeps the box (faded out, still walling the soul), the tension bar,
// and the arena in sight.
TEST(FinaleModes, ThreeBossModeKeepsTheBoxAndTheBar) {
  Game g;
  g.fixture("fixture_finale_triple");
  std::vector<std::string> args = {"--seed", "1", "--frames", std::to_string(at(31))};
  Game::add_state_at(args, {at(1), at(20)}, g);
  args.push_back("--shot");
  std::string shot = std::to_string(at(30));
  shot += ":";
  shot += g.path("lit.png");
  args.push_back(shot);
  auto r = g.run(args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(all(g.state_at(at(20)), "Growtangle").size(), 1u);
  EXPECT_EQ(field(all(g.state_at(at(1)), "TensionBar").at(0), "disappear"), 0);
  Picture p;
  ASSERT_TRUE(p.load(g.path("lit.png")));
  EXPECT_GT(p.lit(200, 0, 440, 60), 1000) << "no darkening cover";
}

TEST(FinaleModes, GrazesBringTheCloneSooner) {
  Game g;
  std::vector<long> frames;
  for (long s = 200; s <= kClone; ++s) frames.push_back(at(s));
  Dumps d = run_room(g, "fixture_finale_grazed", "", frames);
  long came = 0;
  for (long s = 201; s <= kClone && !came; ++s)
    if (field(gen(d[at(s)]), "special") == 2) came = s;
  ASSERT_GT(came, 0);
  EXPECT_LT(came, kClone);
  const Json now = gen(d[at(came)]), before = gen(d[at(came) - 1]);
  EXPECT_GE(field(now, "amount"), 29 - field(now, "made") - 1e-9);
  EXPECT_LT(field(before, "amount"), 29 - field(before, "made"));
  EXPECT_GT(field(now, "made"), 0);
}

}  // namespace
