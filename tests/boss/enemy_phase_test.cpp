// The first enemy phase frame by frame: the line and its balloon, the 90-frame talk, the
// clock held at 120 for 11 frames and the attack made on the 12th with its generator.
#include <algorithm>

#include "tests/boss/boss_run.h"

namespace boss_test {
namespace {

constexpr long kFirst = 32;  // the fixture battle room's first frame
constexpr long kMenu = 160;  // the first command menu takes input well before this frame

// Every hero defends: DEFEND is one step left of FIGHT.
std::string defend_all(long from) {
  std::string s;
  for (int hero = 0; hero < 3; ++hero) {
    s += std::to_string(from + 6 * hero) + " tap Left\n";
    s += std::to_string(from + 6 * hero + 3) + " tap Z\n";
  }
  return s;
}

struct PhaseRun {
  Game g;
  long talk = -1;  // the frame the line was spoken in
  Json at(long f) const { return g.state_at(f); }
  Json joker(long f) const { return one(at(f), "Joker"); }
};

// Runs the first turn, every hero defending, dumping the given frames; without any, finds
// the frame of the talk from a dump every ten frames (its `talktimer` counts from 1 there).
void run_first_phase(PhaseRun& p, const std::string& extra_keys = "", std::vector<long> frames = {}) {
  p.g.fixture("fixture_boss_fight");
  p.g.keys(defend_all(kMenu) + extra_keys);
  const bool find = frames.empty();
  if (find)
    for (long f = kMenu + 20; f < kMenu + 400; f += 10) frames.push_back(f);
  std::vector<std::string> args = {"--seed", "4", "--frames", std::to_string(frames.back() + 1)};
  for (long f : frames) {
    args.push_back("--state-at");
    args.push_back(std::to_string(f) + ":" + p.g.path("state-" + std::to_string(f) + ".json"));
  }
  auto r = p.g.run(args);
  ASSERT_EQ(r.status, 0) << r.err;
  if (!find) return;
  for (long f : frames) {
    auto j = all(p.at(f), "Joker");
    if (!j.empty() && field(j[0], "talked") == 1 && gl(p.at(f), "mnfight") == 1) {
      p.talk = f - static_cast<long>(field(j[0], "talktimer")) + 1;
      break;
    }
  }
  ASSERT_GT(p.talk, 0) << "the boss never spoke";
}

long talk_frame() {
  PhaseRun plain;
  run_first_phase(plain);
  return plain.talk;
}

TEST(EnemyPhase, NinetyFramesOfTalkThenElevenHeldFramesThenTheAttack) {
  const long t = talk_frame();
  PhaseRun p;
  std::vector<long> frames = {t, t + 88};
  for (long f = t + 89; f <= t + 100; ++f) frames.push_back(f);
  run_first_phase(p, "", frames);
  const Json spoken = p.at(t);
  EXPECT_EQ(gl(spoken, "mnfight"), 1);
  EXPECT_EQ(field(p.joker(t), "talktimer"), 1);
  EXPECT_EQ(spoken["global"]["msg"][0].str(), "混沌，混沌，&&有本事就&来抓我啊！");
  EXPECT_EQ(gl(spoken, "typer"), 50);
  EXPECT_EQ(all(spoken, "BattleBlcon").size(), 1u);
  EXPECT_EQ(all(spoken, "Darkener").size(), 1u);
  EXPECT_EQ(field(p.joker(t), "jturn"), 1);
  EXPECT_EQ(field(p.joker(t), "jattack"), 0);
  EXPECT_LE(field(p.joker(t), "mytarget"), 2);  // one hero

  EXPECT_EQ(gl(p.at(t + 88), "mnfight"), 1);
  const Json ended = p.at(t + 89);  // the talk's 90th frame
  EXPECT_EQ(gl(ended, "mnfight"), 2);
  EXPECT_EQ(all(ended, "MoveHeart").size(), 1u);
  EXPECT_EQ(all(ended, "Growtangle").size(), 1u);
  for (long f = t + 89; f < t + 100; ++f) {
    EXPECT_EQ(gl(p.at(f), "turntimer"), 120) << "frame " << f - t - 88 << " of the phase";
    EXPECT_TRUE(all(p.at(f), "DBulletController").empty());
  }
  const Json attack = p.at(t + 100);  // the 12th frame of the phase
  EXPECT_EQ(gl(attack, "turntimer"), 240);
  const Json gen = one(attack, "DBulletController");
  EXPECT_EQ(field(gen, "type"), 70);
  EXPECT_EQ(field(gen, "joker"), 1);
  EXPECT_EQ(field(gen, "damage"), 50);  // attack 10, five times
  EXPECT_EQ(field(gen, "grazepoints"), 2);
  EXPECT_EQ(field(gen, "target"), field(p.joker(t), "mytarget"));
  const Json boss = p.joker(t + 100);
  EXPECT_EQ(field(boss, "attacked"), 1);
  EXPECT_EQ(field(boss, "turns"), 1);
  EXPECT_EQ(field(boss, "chaosdance"), 1);
  EXPECT_EQ(gl(attack, "typer"), 6);
  const std::string flavour = attack["global"]["battlemsg"][0].str();
  const std::vector<std::string> lines = {"*天旋地转，地转天旋。", "*自由的气息在空气中迸发炸裂。",
                                          "*佐博发出常人无法理解的狂笑。", "*仿佛一阵旋风。", "*闻起来像一团混沌。"};
  EXPECT_NE(std::find(lines.begin(), lines.end(), flavour), lines.end()) << flavour;
  // The spade fans' clones leave the body for the phase.
  EXPECT_EQ(field(one(attack, "JokerBody"), "condition"), 2);
}

TEST(EnemyPhase, AConfirmCutsTheTalkOnlyAfterItsFifteenthFrame) {
  const long t = talk_frame();
  PhaseRun early;
  // In the talk's frame n the line has been shown n - 1 frames before this one's count.
  run_first_phase(early, std::to_string(t + 15) + " tap Z\n", {t + 20});  // frame 16: too early
  EXPECT_EQ(gl(early.at(t + 20), "mnfight"), 1);
  PhaseRun cut;
  run_first_phase(cut, std::to_string(t + 16) + " tap Z\n", {t + 15, t + 16});  // frame 17
  EXPECT_EQ(gl(cut.at(t + 15), "mnfight"), 1);
  EXPECT_EQ(gl(cut.at(t + 16), "mnfight"), 2);
  EXPECT_TRUE(all(cut.at(t + 16), "Writer").empty());
}

}  // namespace
}  // namespace boss_test
