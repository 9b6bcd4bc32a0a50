// SPARE and pacify through the spell phase, and battles won by them and by damage, through the
// victory and the battle's end back to the room's own field.
#include <string>
#include <vector>

#include "tests/battle/battle_run.h"

namespace {

using namespace battle_test;

Dumps play(Game& g, const std::string& room, const std::vector<std::pair<long, const char*>>& taps,
           const std::vector<long>& frames) {
  std::string keys;
  for (const auto& [f, key] : taps) keys += std::to_string(f) + " tap " + key + "\n";
  return run_room(g, room, frames, keys);
}

double state(const Json& s, const char* cls) { return field(one(s, cls), "state"); }
std::string msg0(const Json& s) { return s["global"]["msg"][0].str(); }

// Tarn SPAREs (his fourth command), Wenda and Oberin DEFEND: the choosing ends at 84, Tarn
// acts at 89 and his SPARE takes effect at 104; his message is read at 110.
const std::vector<std::pair<long, const char*>> kTarnSpares = {
    {60, "Right"}, {63, "Right"}, {66, "Right"}, {69, "Z"},  {72, "Z"},  {75, "Left"},
    {78, "Z"},     {81, "Left"},  {84, "Z"},     {110, "Z"}, {140, "Z"}, {180, "Z"}};
// Tarn and Wenda DEFEND, Oberin casts pacify: the choosing ends at 81, Oberin acts at 86 and
// his pacify takes effect at 101; his message is read at 110. The later presses read the
// victory message or a longer battle message.
const std::vector<std::pair<long, const char*>> kOberinPacifies = {{60, "Left"},  {63, "Z"},  {66, "Left"}, {69, "Z"},
                                                                   {72, "Right"}, {75, "Z"},  {78, "Z"},    {81, "Z"},
                                                                   {110, "Z"},    {140, "Z"}, {180, "Z"}};

// After the won battle: the victory, then the battle's end leaves the room's field as it was.
void expect_won_and_closed(const Dumps& d, long won, const std::string& room, double outcome) {
  EXPECT_EQ(gl(d[won], "myfight"), 7);
  EXPECT_EQ(gl(d[won], "mnfight"), -1);
  EXPECT_EQ(ctl(d[won], "victory"), 1);
  EXPECT_EQ(d[won]["global"]["flag"]["50"].num(), outcome);
  const Json& after = d[260];
  EXPECT_EQ(after["room"].str(), room) << "the battle ends where it began";
  EXPECT_FALSE(has(after, "BattleController"));
  EXPECT_FALSE(has(after, "HeroTarn"));
  EXPECT_FALSE(has(after, "TurnStandIn"));
  EXPECT_FALSE(has(after, "EndBattle"));
  EXPECT_EQ(gl(after, "fighting"), 0);
  EXPECT_TRUE(one(after, "MainChara")["visible"].b);
}

TEST(Mercy, SpareOnAMercifulMonsterWinsTheBattle) {
  Game g;
  const Dumps d = play(g, "fixture_turns_spareable", kTarnSpares, {84, 89, 103, 104, 110, 111, 260});
  EXPECT_EQ(gl(d[84], "charspecial", 0), 100);
  EXPECT_EQ(state(d[89], "HeroTarn"), 2);
  EXPECT_EQ(msg0(d[89]), "*塔恩饶恕了替身!/%");
  EXPECT_EQ(gl(d[103], "monster", 0), 1);
  EXPECT_EQ(gl(d[104], "monster", 0), 0);
  EXPECT_EQ(d[104]["global"]["flag"]["51"].num(), 2) << "spared";
  EXPECT_TRUE(has(d[104], "SpareAnim"));
  EXPECT_EQ(gl(d[104], "spelldelay"), 0);
  // The phase's next look finds no monster once the message is read.
  EXPECT_TRUE(has(d[110], "SpellPhase"));
  EXPECT_FALSE(has(d[111], "SpellPhase"));
  expect_won_and_closed(d, 111, "fixture_turns_spareable", 2);
}

TEST(Mercy, SpareOnAMonsterNotYetSpareableAddsItsPointsAndTintsItYellow) {
  Game g;
  const Dumps d = play(g, "fixture_turns_sparepoints", kTarnSpares, {89, 104, 140, 141});
  EXPECT_EQ(msg0(d[89]), "*塔恩饶恕了替身^2！&*但它的名字还不是\\cY黄色\\cW的…/%");
  EXPECT_EQ(gl(d[104], "mercymod", 0), 70) << "40 and its 30 spare points";
  EXPECT_EQ(gl(d[104], "monster", 0), 1);
  const Json tint = one(d[104], "PacifySpell");
  EXPECT_EQ(field(tint, "flashcolor"), 65535);
  EXPECT_EQ(field(tint, "fail"), 1);
  // Its longer message is read at the second press; the battle goes on to the attack bar.
  EXPECT_TRUE(has(d[140], "SpellPhase"));
  EXPECT_TRUE(has(d[141], "AttackPress"));
}

TEST(Mercy, PacifyOnATiredMonsterWinsTheBattle) {
  Game g;
  const Dumps d = play(g, "fixture_turns_tired", kOberinPacifies, {81, 86, 101, 110, 111, 260});
  EXPECT_EQ(gl(d[81], "charspecial", 2), 3);
  EXPECT_EQ(state(d[86], "HeroOberin"), 2);
  EXPECT_EQ(msg0(d[86]), "*奥贝林施展了安抚！/%");
  EXPECT_EQ(gl(d[101], "monster", 0), 0);
  EXPECT_EQ(d[101]["global"]["flag"]["51"].num(), 3) << "pacified";
  EXPECT_EQ(gl(d[101], "spelldelay"), 20);
  EXPECT_FALSE(has(d[111], "SpellPhase"));
  expect_won_and_closed(d, 111, "fixture_turns_tired", 3);
}

TEST(Mercy, PacifyOnAnAwakeMonsterOnlyTintsItBlueFor17Frames) {
  Game g;
  std::vector<long> frames = range(100, 119);
  const Dumps d = play(g, "fixture_turns", {kOberinPacifies.begin(), kOberinPacifies.end() - 2}, frames);
  EXPECT_EQ(msg0(d[100]), "*奥贝林施展了安抚^1！&*但敌人并不\\cB疲惫\\cW…/%");
  EXPECT_FALSE(has(d[100], "PacifySpell"));
  // Its 17th step, at 117, sets the colour back to white and ends it.
  for (long f = 101; f <= 116; ++f) EXPECT_TRUE(has(d[f], "PacifySpell")) << f;
  EXPECT_FALSE(has(d[117], "PacifySpell"));
  EXPECT_EQ(field(one(d[101], "PacifySpell"), "flashcolor"), 16711680);
  EXPECT_EQ(gl(d[118], "monster", 0), 1);
  EXPECT_EQ(gl(d[118], "mercymod", 0), 0);
}

TEST(Mercy, ABattleWonByDamageEndsThroughTheVictory) {
  // Tarn FIGHTs the 40 HP monster and presses as his bolt reaches the spot; the others DEFEND.
  Game g;
  const Dumps d =
      play(g, "fixture_turns_weak",
           {{60, "Z"}, {63, "Z"}, {66, "Left"}, {69, "Z"}, {72, "Left"}, {75, "Z"}, {104, "Z"}, {170, "Z"}, {200, "Z"}},
           {75, 116, 150, 260});
  EXPECT_TRUE(has(d[75], "AttackPress"));
  EXPECT_LE(gl(d[116], "monsterhp", 0), 0);
  EXPECT_EQ(gl(d[116], "monster", 0), 0);
  expect_won_and_closed(d, 150, "fixture_turns_weak", 1);
}

}  // namespace
