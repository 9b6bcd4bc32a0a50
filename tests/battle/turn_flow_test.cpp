// Whole turns end to end against a stand-in monster that answers every hand-over with a short
// enemy phase (10 frames of talk, then 20 of bullets): the heroes choose by keys, the spell
// phase runs their actions in slot order, the attack bar follows, then the enemy phase, the
// sweep and the next turn. TP stands at 230 for the whole first turn.
#include <functional>
#include <string>
#include <vector>

#include "tests/battle/battle_run.h"

namespace {

using namespace battle_test;

// Taps each key at its frame; dumps every frame from `from` to `to`.
Dumps play(Game& g, const std::string& room, const std::vector<std::pair<long, const char*>>& taps, long from,
           long to) {
  std::string keys;
  for (const auto& [f, key] : taps) keys += std::to_string(f) + " tap " + key + "\n";
  return run_room(g, room, range(from, to), keys);
}

// The first frame in [from, to] for which `pred` holds; -1 when none does.
long first_frame(const Dumps& d, long from, long to, const std::function<bool(const Json&)>& pred) {
  for (long f = from; f <= to; ++f)
    if (pred(d[f])) return f;
  return -1;
}

Json hero(const Json& s, const char* cls) { return one(s, cls); }
double state(const Json& s, const char* cls) { return field(hero(s, cls), "state"); }
double items_left(const Json& s) {
  double n = 0;
  for (double v : nums(s["global"]["item"])) n += v != 0 && v != 999;
  return n;
}
std::string msg0(const Json& s) { return s["global"]["msg"][0].str(); }
std::vector<Json> heal_numbers(const Json& s) {
  std::vector<Json> out;
  for (const Json& n : all(s, "DmgWriter"))
    if (field(n, "type") == 3) out.push_back(n);
  return out;
}

// The menus: Tarn's row is FIGHT ACT ITEM SPARE DEFEND, the others' FIGHT MAGIC ITEM SPARE
// DEFEND; Wenda's first spell is the axe, Oberin's are pacify and the heal prayer; the first
// item is a dark candy (40 HP).
TEST(TurnFlow, AWholeTurnWithCancelsSpellsInSlotOrderTheBarTheEnemyAndTheNextTurn) {
  Game g;
  const Dumps d = play(g, "fixture_turns",
                       {// Tarn: ITEM, the candy, on himself. Wenda: MAGIC, the axe, on the monster.
                        {60, "Right"},
                        {63, "Right"},
                        {66, "Z"},
                        {69, "Z"},
                        {72, "Z"},
                        {75, "Right"},
                        {78, "Z"},
                        {81, "Z"},
                        {84, "Z"},
                        // Oberin goes back to Wenda, Wenda back to Tarn: TP and the candy return.
                        {87, "X"},
                        {90, "X"},
                        // Again: Tarn the candy, Wenda the axe; Oberin the heal prayer on Tarn.
                        {96, "Z"},
                        {99, "Z"},
                        {102, "Z"},
                        {105, "Z"},
                        {108, "Z"},
                        {111, "Z"},
                        {114, "Right"},
                        {117, "Z"},
                        {120, "Right"},
                        {123, "Z"},
                        {126, "Z"},
                        // The three battle messages are read away.
                        {155, "Z"},
                        {235, "Z"},
                        {280, "Z"}},
                       84, 335);
  // The cancels: Wenda's axe and its TP are undone, then Tarn's candy comes back to his column.
  EXPECT_EQ(gl(d[84], "tension"), 105);
  EXPECT_EQ(gl(d[87], "tension"), 230);
  EXPECT_EQ(gl(d[87], "charturn"), 1);
  EXPECT_EQ(gl(d[90], "charturn"), 0);
  EXPECT_EQ(nums(one(d[90], "BattleController")["fields"]["tempitem"])[0], 1) << "the candy is back";
  EXPECT_EQ(items_left(d[125]), 12) << "the shared list changes only when the turn is committed";

  // endturn: the used candy leaves the shared list and every column; the spell phase starts.
  const long e = first_frame(d, 120, 130, [](const Json& s) { return has(s, "SpellPhase"); });
  ASSERT_EQ(e, 126);
  EXPECT_EQ(gl(d[e], "myfight"), 4);
  EXPECT_EQ(items_left(d[e]), 11);
  const auto columns = nums(one(d[e], "BattleController")["fields"]["tempitem"]);
  for (size_t c = 0; c < 3; ++c)
    for (size_t k = 0; k < 12; ++k) EXPECT_EQ(columns[13 * c + k], gl(d[e], "item", k)) << c << " " << k;
  EXPECT_FALSE(has(d[e], "Writer")) << "the flavour line is gone";
  EXPECT_EQ(gl(d[e], "tension"), 25);

  // Slot 0 starts 5 frames after the phase begins, with its message; its item works 15 later.
  EXPECT_EQ(state(d[e + 4], "HeroTarn"), 0);
  EXPECT_EQ(state(d[e + 5], "HeroTarn"), 4);
  EXPECT_EQ(msg0(d[e + 5]), "*塔恩使用了黑暗糖果！/%");
  EXPECT_EQ(gl(d[e + 5], "spelldelay"), 90);
  EXPECT_TRUE(heal_numbers(d[e + 19]).empty());
  ASSERT_EQ(heal_numbers(d[e + 20]).size(), 1u);
  const Json candy = heal_numbers(d[e + 20])[0];
  EXPECT_EQ(field(candy, "damage"), 40);
  EXPECT_EQ(field(candy, "specialmessage"), 3) << "Tarn was at full HP";
  EXPECT_EQ(gl(d[e + 20], "spelldelay"), 15);

  // Slot 1 waits for the message to be read (frame 155), then starts the next frame.
  EXPECT_TRUE(has(d[154], "Writer"));
  EXPECT_EQ(state(d[155], "HeroWenda"), 0);
  EXPECT_EQ(state(d[156], "HeroWenda"), 2);
  EXPECT_EQ(msg0(d[156]), "*温达使用了粗暴碎击！/%");
  // Her cast starts 15 frames later; the axe's wait is 70 frames from her start.
  EXPECT_TRUE(has(d[171], "RudeBusterAnim"));
  EXPECT_EQ(gl(d[171], "spelldelay"), 70);
  const long hit = first_frame(d, 171, 225, [](const Json& s) { return gl(s, "monsterhp", 0) < 400; });
  ASSERT_GT(hit, 0);
  EXPECT_EQ(gl(d[hit], "monsterhp", 0), 400 - 159) << "ceil(1 * 5 + 14 * 11 - 0), no press";
  // Her message is read at 235, after her wait has run out at 226: slot 2 starts the next frame.
  EXPECT_EQ(state(d[235], "HeroOberin"), 0);
  EXPECT_EQ(state(d[236], "HeroOberin"), 2);
  EXPECT_EQ(msg0(d[236]), "*奥贝林施展了治疗祷言！/%");
  // His heal over Tarn stacks 20 px above the candy's number.
  const auto prayer = heal_numbers(d[251]);
  ASSERT_EQ(prayer.size(), 1u);
  EXPECT_EQ(field(prayer[0], "damage"), 35) << "7 * 5";
  EXPECT_EQ(candy["y"].num() - prayer[0]["y"].num(), 20);
  EXPECT_EQ(field(hero(d[251], "HeroTarn"), "tu"), 2);

  // After the last message the bar takes over in the next frame.
  EXPECT_TRUE(has(d[280], "SpellPhase"));
  EXPECT_FALSE(has(d[281], "SpellPhase"));
  EXPECT_TRUE(has(d[281], "AttackPress"));
  EXPECT_EQ(gl(d[281], "myfight"), 1);

  // The enemy phase, the sweep, and the next turn 15 frames after it.
  const long enemy = first_frame(d, 281, 335, [](const Json& s) { return gl(s, "mnfight") == 1; });
  ASSERT_GT(enemy, 0);
  EXPECT_EQ(gl(d[enemy], "myfight"), -1);
  const long sweep = first_frame(d, enemy, 335, [](const Json& s) { return ctl(s, "reset") == 1; });
  ASSERT_GT(sweep, 0);
  EXPECT_FALSE(has(d[sweep], "TurnStandInBullet"));
  EXPECT_EQ(gl(d[sweep + 14], "mnfight"), 2);
  const Json& next = d[sweep + 15];
  EXPECT_EQ(gl(next, "mnfight"), 0);
  EXPECT_EQ(gl(next, "myfight"), 0);
  EXPECT_EQ(gl(next, "charturn"), 0);
  EXPECT_EQ(nums(next["global"]["charaction"]), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(nums(next["global"]["charspecial"]), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(field(hero(next, "HeroTarn"), "tu"), 0);
  EXPECT_EQ(nums(next["global"]["temptension"]), (std::vector<double>{25, 25, 25}));
}

TEST(TurnFlow, ASlotThatDoesNothingIsPassedOverInOneFrame) {
  // Tarn the candy, Wenda DEFEND, Oberin the heal prayer.
  Game g;
  const Dumps d = play(g, "fixture_turns",
                       {{60, "Right"},
                        {63, "Right"},
                        {66, "Z"},
                        {69, "Z"},
                        {72, "Z"},
                        {75, "Left"},
                        {78, "Z"},
                        {81, "Right"},
                        {84, "Z"},
                        {87, "Right"},
                        {90, "Z"},
                        {93, "Z"},
                        {125, "Z"},
                        {165, "Z"}},
                       93, 170);
  EXPECT_TRUE(has(d[93], "SpellPhase"));
  EXPECT_EQ(state(d[98], "HeroTarn"), 4);
  EXPECT_EQ(field(one(d[124], "SpellPhase"), "char"), 1);
  // Read at 125; slot 1 is looked at and passed over at 126; slot 2 starts at 127.
  EXPECT_EQ(field(one(d[126], "SpellPhase"), "char"), 2);
  EXPECT_EQ(gl(d[126], "spelldelay"), 1);
  EXPECT_EQ(state(d[126], "HeroOberin"), 0);
  EXPECT_EQ(state(d[127], "HeroOberin"), 2);
  EXPECT_EQ(state(d[127], "HeroWenda"), 0);
  EXPECT_TRUE(has(d[165], "SpellPhase"));
  EXPECT_TRUE(has(d[166], "AttackPress"));
}

TEST(TurnFlow, WithoutSpellsOrItemsTheBarStartsWhenTheChoosingEnds) {
  // Tarn FIGHT, Wenda and Oberin DEFEND.
  Game g;
  const Dumps d =
      play(g, "fixture_turns", {{60, "Z"}, {63, "Z"}, {66, "Left"}, {69, "Z"}, {72, "Left"}, {75, "Z"}}, 74, 76);
  EXPECT_EQ(gl(d[74], "myfight"), 0);
  EXPECT_TRUE(has(d[75], "AttackPress"));
  EXPECT_EQ(gl(d[75], "myfight"), 1);
  EXPECT_FALSE(has(d[75], "SpellPhase"));
}

TEST(TurnFlow, OneActingHeroEndsThePhaseAfterItsWaitAndMessage) {
  // Tarn and Oberin DEFEND, Wenda the axe; her message is read early, so her wait decides.
  Game g;
  const Dumps d = play(
      g, "fixture_turns",
      {{60, "Left"}, {63, "Z"}, {66, "Right"}, {69, "Z"}, {72, "Z"}, {75, "Z"}, {78, "Left"}, {81, "Z"}, {100, "Z"}},
      81, 160);
  EXPECT_TRUE(has(d[81], "SpellPhase"));
  EXPECT_EQ(state(d[86], "HeroWenda"), 2);
  EXPECT_FALSE(has(d[100], "Writer"));
  // Her start frame counts as the first of the 70.
  const long bar = first_frame(d, 81, 160, [](const Json& s) { return has(s, "AttackPress"); });
  EXPECT_EQ(bar, 86 + 69);
}

TEST(TurnFlow, ASpellAndAnItemOnADownedHero) {
  // Wenda is down at -45 of 90 and cannot choose. Tarn gives her the candy (+40: still down),
  // then Oberin's heal prayer (+35) brings her up.
  Game g;
  const Dumps d = play(g, "fixture_turns_down",
                       {{60, "Right"},
                        {63, "Right"},
                        {66, "Z"},
                        {69, "Z"},
                        {72, "Down"},
                        {75, "Z"},
                        {78, "Right"},
                        {81, "Z"},
                        {84, "Right"},
                        {87, "Z"},
                        {90, "Down"},
                        {93, "Z"},
                        {125, "Z"},
                        {165, "Z"}},
                       56, 170);
  EXPECT_EQ(gl(d[78], "charturn"), 2) << "Wenda is passed over";
  const long e = first_frame(d, 90, 100, [](const Json& s) { return has(s, "SpellPhase"); });
  ASSERT_GT(e, 0);
  EXPECT_EQ(nums(d[e]["global"]["chartarget"]), (std::vector<double>{1, 0, 1}));
  EXPECT_EQ(gl(d[e + 20], "hp", 2), -5) << "still down";
  ASSERT_EQ(heal_numbers(d[e + 20]).size(), 1u);
  EXPECT_EQ(field(heal_numbers(d[e + 20])[0], "damage"), 40);
  const long prayer = first_frame(d, e + 21, 170, [](const Json& s) { return gl(s, "hp", 2) > -5; });
  ASSERT_GT(prayer, 0);
  EXPECT_EQ(gl(d[prayer], "hp", 2), 30) << "up again";
  EXPECT_EQ(gl(d[prayer], "charcantarget", 1), 1);
  // The second number over her stands 20 px above the first.
  const auto second = heal_numbers(d[prayer]);
  ASSERT_FALSE(second.empty());
  const auto first = heal_numbers(d[e + 20]);
  EXPECT_EQ(first[0]["y"].num() - second.back()["y"].num(), 20);
}

}  // namespace

namespace {

// Tarn and Oberin DEFEND at every turn; Wenda is down at -45 of 90. A turn opens every 60
// frames from frame 57.
std::vector<std::pair<long, const char*>> defend_turns(int turns) {
  std::vector<std::pair<long, const char*>> taps;
  for (int t = 0; t < turns; ++t) {
    const long s = 57 + 60 * t;
    for (auto [k, key] : {std::pair<long, const char*>{3, "Left"}, {6, "Z"}, {9, "Left"}, {12, "Z"}})
      taps.push_back({s + k, key});
  }
  return taps;
}

TEST(TurnFlow, ADownedHeroRecoversAnEighthAtEachTurnStartAndStandsAtTheFourth) {
  Game g;
  const Dumps d = play(g, "fixture_turns_down", defend_turns(4), 116, 297);
  const double hp[] = {-33, -21, -9, 15};  // the last raised to ceil(90 / 6)
  for (int t = 0; t < 4; ++t) {
    const long s = 117 + 60 * t;
    EXPECT_EQ(gl(d[s - 1], "myfight"), -1) << "turn " << t + 2 << " opens at " << s;
    EXPECT_EQ(gl(d[s], "myfight"), 0);
    EXPECT_EQ(gl(d[s], "hp", 2), hp[t]) << "turn " << t + 2;
    const auto popups = heal_numbers(d[s]);
    ASSERT_EQ(popups.size(), 1u) << "turn " << t + 2;
    EXPECT_EQ(field(popups[0], "damage"), t < 3 ? 12 : 24) << "the HP the heal gave";
    EXPECT_EQ(field(popups[0], "specialmessage"), t < 3 ? 0 : 4) << "the revival label once she stands";
  }
}

TEST(TurnFlow, InHardModeADownedHeroGainsNothing) {
  Game g;
  const Dumps d = play(g, "fixture_turns_down_hard", defend_turns(1), 117, 117);
  EXPECT_EQ(gl(d[117], "myfight"), 0);
  EXPECT_EQ(gl(d[117], "hp", 2), -45);
  EXPECT_TRUE(heal_numbers(d[117]).empty());
}

}  // namespace

namespace {

TEST(TurnFlow, TheAxeBoltPaysForAPressShortlyBeforeItLands) {
  // Tarn and Oberin DEFEND, Wenda casts the axe: her bolt flies from frame 111 (its flight
  // counter is frame - 112) and lands at 123, for 159 without a press.
  const std::vector<std::pair<long, const char*>> choose = {{60, "Left"}, {63, "Z"}, {66, "Right"}, {69, "Z"},
                                                            {72, "Z"},    {75, "Z"}, {78, "Left"},  {81, "Z"}};
  struct Case {
    std::vector<long> presses;
    double bonus;
  };
  const Case cases[] = {
      {{}, 0},
      {{123}, 30},
      {{122}, 28},
      {{121}, 22},
      {{120}, 20},
      {{119}, 13},
      {{118}, 11},
      {{117}, 10},
      {{116}, 0},             // seven frames early
      {{115}, 0},             // in the first three frames of flight: ignored
      {{114, 115, 123}, 30},  // and those do not block a later press
  };
  for (const Case& c : cases) {
    Game g;
    auto taps = choose;
    for (long f : c.presses) taps.push_back({f, "Z"});
    const Dumps d = play(g, "fixture_turns", taps, 122, 123);
    std::string what;
    for (long f : c.presses) what += std::to_string(f) + " ";
    EXPECT_EQ(gl(d[122], "monsterhp", 0), 400) << what;
    EXPECT_EQ(400 - gl(d[123], "monsterhp", 0), 159 + c.bonus) << "presses at " << what;
  }
}

}  // namespace
