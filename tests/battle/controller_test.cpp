// The battle entry, the controller's set-up, its phase machine, sound requests and the exit,
// end to end in the battle fixture rooms against a stand-in monster.
#include "tests/battle/battle_run.h"

namespace {

using namespace battle_test;

TEST(BattleEntry, DashPoseAndHandOver) {
  Game g;
  Dumps d = run_room(g, "fx_battle", {F0, kDashEnd - 1, kDashEnd, kController - 1, kController});
  const Json& first = d[F0];
  EXPECT_EQ(gl(first, "interact"), 2);
  EXPECT_FALSE(one(first, "MainChara")["visible"].b);
  for (const Json& c : all(first, "CaterpillarChara")) EXPECT_FALSE(c["visible"].b);
  auto markers = all(first, "Marker");
  ASSERT_EQ(markers.size(), 3u);
  EXPECT_EQ(markers[0]["sprite"].str(), "spr_tarnr_dark");
  EXPECT_EQ(markers[1]["sprite"].str(), "spr_wendar_wall");  // her walking picture is replaced
  EXPECT_EQ(markers[2]["sprite"].str(), "spr_oberinr");
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(markers[i]["depth"].num(), 200 - 20.0 * i);
  // The layout of one boss and the party's places.
  EXPECT_EQ(nums(first["global"]["heromakex"]), (std::vector<double>{80, 90, 100}));
  EXPECT_EQ(nums(first["global"]["heromakey"]), (std::vector<double>{100, 150, 210}));
  EXPECT_EQ(nums(first["global"]["monstertype"]), (std::vector<double>{20, 0, 0}));
  EXPECT_EQ(gl(first, "monstermakex", 0), 500);
  EXPECT_EQ(gl(first, "monstermakey", 0), 160);
  EXPECT_EQ(first["global"]["battlemsg"][0].str(), "*让游戏开始吧！");

  // An afterimage per marker on each of the first 9 steps, then the pose.
  EXPECT_EQ(all(d[kDashEnd - 1], "Afterimage").size(), 27u);
  const Json& pose = d[kDashEnd];
  const char* poses[] = {"spr_tarnb_attack", "spr_wendab_attack", "spr_oberinb_battleintro"};
  markers = all(pose, "Marker");
  ASSERT_EQ(markers.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(markers[i]["sprite"].str(), poses[i]);
  EXPECT_EQ(probe(pose, "last", "snd_impact"), kDashEnd);
  EXPECT_EQ(probe(pose, "last", "snd_weaponpull"), kDashEnd);
  // Markers stand still from the pose on.
  auto before = all(d[kController - 1], "Marker");
  ASSERT_EQ(before.size(), 3u);
  EXPECT_EQ(before[0]["x"].num(), markers[0]["x"].num());
  EXPECT_TRUE(has(d[kController - 1], "EncounterBasic"));

  const Json& hand = d[kController];
  EXPECT_FALSE(has(hand, "EncounterBasic"));
  EXPECT_FALSE(has(hand, "Marker"));
  EXPECT_TRUE(has(hand, "BattleController"));
}

TEST(BattleController, SetupValues) {
  Game g;
  Dumps d = run_room(g, "fx_battle", range(kController, kController + 11));
  const Json& s = d[kController];
  const Json& c = one(s, "BattleController");
  for (auto [name, value] : std::vector<std::pair<const char*, double>>{{"myfight", 0},
                                                                        {"mnfight", 0},
                                                                        {"bmenuno", 0},
                                                                        {"charturn", 0},
                                                                        {"fighting", 1},
                                                                        {"darkzone", 1},
                                                                        {"typer", 4},
                                                                        {"battletyper", 4},
                                                                        {"fc", 0},
                                                                        {"fe", 0},
                                                                        {"tension", 0},
                                                                        {"spelldelay", 10},
                                                                        {"tensionselect", 0}})
    EXPECT_EQ(gl(s, name), value) << name;
  EXPECT_EQ(nums(s["global"]["charmove"]), (std::vector<double>{1, 1, 1}));
  EXPECT_EQ(nums(s["global"]["charcantarget"]), (std::vector<double>{1, 1, 1}));
  EXPECT_EQ(nums(s["global"]["monster"]), (std::vector<double>{1, 0, 0}));
  EXPECT_EQ(nums(s["global"]["actactor"][2]), (std::vector<double>{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(s["global"]["actname"][2][5].str(), " ");
  for (size_t i = 0; i < 3; ++i) {
    const double h = gl(s, "char", i);
    EXPECT_EQ(gl(s, "battleat", i), gl(s, "at", h) + s["global"]["itemat"][h][0].num() +
                                        s["global"]["itemat"][h][1].num() + s["global"]["itemat"][h][2].num());
    EXPECT_EQ(gl(s, "temptension", i), 0);
  }
  // The monster of slot 0 exists, knows its slot and has filled it.
  const Json& m = one(s, "StandInMonster");
  EXPECT_EQ(s["global"]["monsterinstance"][0].num(), m["id"].num());
  EXPECT_EQ(field(m, "myself"), 0);
  EXPECT_EQ(s["global"]["monstername"][0].str(), "替身");
  EXPECT_TRUE(s["global"]["monsterinstance"][1].is_null());
  // One actor per hero, in slot order, with its slot, hero id and depth.
  auto heroes = all(s, "HeroTarn");
  for (const char* cls : {"HeroWenda", "HeroOberin"}) heroes.push_back(one(s, cls));
  ASSERT_EQ(heroes.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(s["global"]["charinstance"][i].num(), heroes[i]["id"].num());
    EXPECT_EQ(field(heroes[i], "myself"), i);
    EXPECT_EQ(field(heroes[i], "char"), i + 1);
    EXPECT_EQ(heroes[i]["depth"].num(), 200 - 20.0 * i);
    EXPECT_EQ(heroes[i]["x"].num(), gl(s, "heromakex", i));
  }
  EXPECT_EQ(field(c, "chartotal"), 3);
  EXPECT_EQ(nums(c["fields"]["havechar"]), (std::vector<double>{1, 1, 1}));
  EXPECT_EQ(nums(c["fields"]["charpos"]), (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(nums(c["fields"]["hpcolor"]), (std::vector<double>{16776960, 16711935, 65280}));
  EXPECT_EQ(field(c, "bcolor"), 3350579);  // purple darkened 70 %, then halfway to dark grey
  // Each party slot's item column is the shared list.
  auto items = nums(c["fields"]["tempitem"]);
  ASSERT_EQ(items.size(), 39u);
  for (size_t k = 0; k < 13; ++k) EXPECT_EQ(items[26 + k], gl(s, "item", k));
  // The panel slides in over 11 frames.
  std::vector<double> bp;
  for (long f = kController; f <= kController + 10; ++f) bp.push_back(ctl(d[f], "bp"));
  EXPECT_EQ(bp, (std::vector<double>{30, 60, 90, 120, 133, 141, 145, 148, 150, 151, 152}));
  EXPECT_EQ(ctl(d[kController + 9], "intro"), 1);
  EXPECT_EQ(ctl(d[kController + 10], "intro"), 0);
  EXPECT_EQ(ctl(d[kController + 11], "bp"), 152);
}

// The stand-in's script in fx_battle, by frame.
constexpr long kRequests = kController + 3;
constexpr long kBullets = kController + 5;  // turntimer 30
constexpr long kGraze = kController + 20;   // turntimer pushed down by 40
constexpr long kSweep = kGraze + 1;
constexpr long kNextTurn = kSweep + 15;
constexpr long kWin = kController + 80;

TEST(BattleController, BulletPhaseSweepAndNextTurn) {
  Game g;
  Dumps d = run_room(g, "fx_battle", {kBullets, kBullets + 1, kGraze, kSweep, kSweep + 1, kNextTurn - 1, kNextTurn});
  EXPECT_EQ(gl(d[kBullets], "turntimer"), 30);
  EXPECT_EQ(gl(d[kBullets + 1], "turntimer"), 29);  // counted every step while mnfight is 2
  EXPECT_EQ(gl(d[kGraze], "turntimer"), 30 - 15 - 40);
  EXPECT_TRUE(has(d[kGraze], "StandInBullet"));
  EXPECT_EQ(ctl(d[kGraze], "reset"), 0);
  // The first step that finds turntimer at or below 0 sweeps bullets and spawners.
  const Json& sweep = d[kSweep];
  EXPECT_FALSE(has(sweep, "StandInBullet"));
  EXPECT_FALSE(has(sweep, "StandInSpawner"));
  EXPECT_EQ(ctl(sweep, "reset"), 1);
  EXPECT_EQ(gl(sweep, "mnfight"), 2);
  EXPECT_EQ(gl(d[kSweep + 1], "turntimer"), gl(sweep, "turntimer") - 1);  // keeps falling
  EXPECT_EQ(gl(d[kNextTurn - 1], "mnfight"), 2);
  EXPECT_EQ(gl(d[kNextTurn - 1], "myfight"), -1);
  EXPECT_EQ(ctl(d[kNextTurn - 1], "reset"), 1);
  // Exactly 15 frames after the sweep the next turn opens.
  const Json& next = d[kNextTurn];
  EXPECT_EQ(gl(next, "mnfight"), 0);
  EXPECT_EQ(gl(next, "myfight"), 0);
  EXPECT_EQ(gl(next, "charturn"), 0);
  EXPECT_EQ(ctl(next, "reset"), 0);
  EXPECT_EQ(field(one(next, "StandInMonster"), "attacked"), 0);
  // The downed hero (-45 of 90) recovers an eighth, shown over her actor.
  EXPECT_EQ(gl(d[kNextTurn - 1], "hp", 2), -45);
  EXPECT_EQ(gl(next, "hp", 2), -33);
  const Json& popup = one(next, "DmgWriter");
  EXPECT_EQ(field(popup, "damage"), 12);
  EXPECT_EQ(field(popup, "type"), 3);
  EXPECT_EQ(field(popup, "specialmessage"), 0);
}

TEST(BattleController, SoundRequestsPlayOnceAtTheNextStep) {
  Game g;
  Dumps d = run_room(g, "fx_battle", {kRequests, kRequests + 1, kRequests + 4});
  const Json& set = d[kRequests];
  for (const char* r : {"movenoise", "selnoise", "grazenoise", "damagenoise"}) {
    EXPECT_EQ(ctl(set, r), 1) << r;
    EXPECT_EQ(ctl(d[kRequests + 1], r), 0) << r;
  }
  for (const char* snd : {"snd_menumove", "snd_select", "snd_graze", "snd_damage"}) {
    EXPECT_EQ(probe(set, "starts", snd), 0) << snd;
    EXPECT_EQ(probe(d[kRequests + 1], "last", snd), kRequests + 1) << snd;
    EXPECT_EQ(probe(d[kRequests + 4], "starts", snd), 1) << snd;
  }
  EXPECT_EQ(probe(d[kRequests + 4], "starts", "snd_squeak1") + probe(d[kRequests + 4], "starts", "snd_squeak2") +
                probe(d[kRequests + 4], "starts", "snd_squeak3"),
            0);
}

TEST(BattleController, QuietVictoryAndExit) {
  Game g;
  const long start = kWin + 1, out = start + 29, close = out + 5, back = close + 10;
  Dumps d =
      run_room(g, "fx_battle", {kWin, start, start + 14, start + 15, out - 1, out, close - 1, close, back - 1, back});
  EXPECT_EQ(gl(d[kWin], "myfight"), 7);
  EXPECT_EQ(gl(d[kWin], "mnfight"), -1);
  EXPECT_EQ(ctl(d[kWin], "victoried"), 0);
  const Json& s = d[start];
  EXPECT_EQ(ctl(s, "victoried"), 1);
  EXPECT_EQ(ctl(s, "victortimer"), -19);
  EXPECT_FALSE(has(s, "Writer"));  // no message, no rewards, no poses
  EXPECT_NE(field(one(s, "HeroTarn"), "state"), 7);
  EXPECT_EQ(gl(s, "gold"), gl(d[kWin], "gold"));
  EXPECT_EQ(gl(s, "xp"), gl(d[kWin], "xp"));
  // The tension bar speeds off to the left and is gone 15 frames after the victory start.
  const Json& bar = one(s, "TensionBar");
  const Json& later = one(d[start + 14], "TensionBar");
  EXPECT_LT(later["x"].num(), bar["x"].num() - 140);
  EXPECT_FALSE(has(d[start + 15], "TensionBar"));
  EXPECT_EQ(ctl(d[out - 1], "intro"), 0);
  EXPECT_EQ(ctl(d[out], "intro"), 2);
  EXPECT_EQ(ctl(d[out], "bp"), 122);
  EXPECT_EQ(ctl(d[close - 1], "bp"), -24);
  // endcombat: the controller and the monsters go, the walk back starts.
  const Json& c = d[close];
  EXPECT_FALSE(has(c, "BattleController"));
  EXPECT_FALSE(has(c, "StandInMonster"));
  EXPECT_TRUE(has(c, "EndBattle"));
  EXPECT_EQ(gl(c, "fighting"), 0);
  EXPECT_EQ(gl(c, "tension"), 0);
  auto markers = all(c, "Marker");
  ASSERT_EQ(markers.size(), 3u);
  EXPECT_EQ(markers[0]["sprite"].str(), "spr_tarnr_dark");
  EXPECT_TRUE(has(d[back - 1], "EndBattle"));
  EXPECT_FALSE(one(d[back - 1], "MainChara")["visible"].b);
  // Ten frames later the field actors are back; the boss fight keeps its hold on the leader.
  const Json& b = d[back];
  EXPECT_FALSE(has(b, "EndBattle"));
  EXPECT_FALSE(has(b, "Marker"));
  EXPECT_TRUE(one(b, "MainChara")["visible"].b);
  for (const Json& f : all(b, "CaterpillarChara")) EXPECT_TRUE(f["visible"].b);
  EXPECT_EQ(gl(b, "interact"), 2);
  EXPECT_EQ(field(one(b, "MainChara"), "cutscene"), 1);
}

TEST(BattleController, VictoryWithRewards) {
  Game g;
  const long win = kController + 3, start = win + 1;
  // The message waits for confirm: the first press finishes it, the second closes it.
  Dumps d = run_room(g, "fx_battle_rewards", range(win, 110), "80 tap Z\n90 tap Z\n");
  const Json& s = d[start];
  // 45 from the monster, 12 from 123 TP, then a twentieth more for the first hero's weapon 8.
  EXPECT_EQ(gl(s, "monstergold", 3), 45 + 12 + 2);
  EXPECT_EQ(gl(s, "gold"), gl(d[win], "gold") + 59);
  EXPECT_EQ(gl(s, "xp"), gl(d[win], "xp") + 7);
  EXPECT_EQ(s["global"]["battlemsg"][0].str(), "*你胜利了^1！&*获得 7 EXP 和 59 D$。/%");
  EXPECT_EQ(gl(s, "hp", 2), 11);  // -45 of 90 raised to round(90 / 8)
  EXPECT_EQ(gl(s, "hp", 1), gl(d[win], "hp", 1));
  EXPECT_EQ(ctl(s, "victortimer"), 1);
  const Json& w = one(s, "Writer");
  EXPECT_EQ(ctl(s, "lastbattlewriter"), w["id"].num());
  EXPECT_EQ(field(w, "charline"), 26);  // no face: the shorter line
  for (const char* cls : {"HeroTarn", "HeroWenda", "HeroOberin"}) EXPECT_EQ(field(one(s, cls), "state"), 7) << cls;
  // The panel waits for the message; it leaves the step after the writer is gone.
  long gone = 0;
  for (long f = start; f <= 110 && !gone; ++f)
    if (!has(d[f], "Writer")) gone = f;
  ASSERT_GT(gone, 0);
  EXPECT_EQ(ctl(d[gone], "intro"), 0);
  EXPECT_EQ(ctl(d[gone + 1], "intro"), 2);
  EXPECT_TRUE(has(d[gone + 5], "BattleController"));
  EXPECT_TRUE(has(d[gone + 6], "EndBattle"));
  EXPECT_EQ(one(d[gone + 6], "BattleBack")["fields"]["destroy"].num(), 1);
  // A plain battle gives the leader back and frees the field.
  const Json& back = d[gone + 16];
  EXPECT_FALSE(has(back, "EndBattle"));
  EXPECT_FALSE(has(back, "BattleBack"));
  EXPECT_EQ(gl(back, "interact"), 0);
  EXPECT_EQ(field(one(back, "MainChara"), "cutscene"), 0);
}

TEST(BattleController, SoloParty) {
  Game g;
  Dumps d = run_room(g, "fx_battle_solo", {F0, kController});
  EXPECT_EQ(all(d[F0], "Marker").size(), 1u);
  const Json& s = d[kController];
  EXPECT_EQ(ctl(s, "chartotal"), 1);
  EXPECT_EQ(nums(one(s, "BattleController")["fields"]["charpos"]), (std::vector<double>{0, -1, -1}));
  EXPECT_EQ(nums(s["global"]["charmove"]), (std::vector<double>{1, 0, 0}));
  EXPECT_EQ(gl(s, "heromakex", 0), 80);
  EXPECT_EQ(gl(s, "heromakey", 0), 100);
}

TEST(BattleController, TripleBossesAndSqueaks) {
  Game g;
  const long hit = kController + 4 + 1;
  Dumps d = run_room(g, "fx_battle_triple", {F0, kDashEnd, kController, hit});
  EXPECT_EQ(all(d[kDashEnd], "Marker")[1]["sprite"].str(), "spr_wendab_attack_unarmed");
  EXPECT_EQ(d[F0]["global"]["battlemsg"][0].str(), "*你觉得你要尝到混沌了！");
  const Json& s = d[kController];
  auto bosses = all(s, "StandInMonster");
  ASSERT_EQ(bosses.size(), 3u);
  const double places[3][2] = {{480, 20}, {500, 120}, {460, 220}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(field(bosses[i], "myself"), i);
    EXPECT_EQ(bosses[i]["x"].num(), places[i][0]);
    EXPECT_EQ(bosses[i]["y"].num(), places[i][1]);
    EXPECT_EQ(s["global"]["monsterinstance"][i].num(), bosses[i]["id"].num());
  }
  EXPECT_EQ(nums(s["global"]["monster"]), (std::vector<double>{1, 1, 1}));
  // In the edited-stats mode a hit is preceded by one of the squeaks.
  const Json& h = d[hit];
  EXPECT_EQ(probe(h, "last", "snd_damage"), hit);
  EXPECT_EQ(probe(h, "starts", "snd_squeak1") + probe(h, "starts", "snd_squeak2") + probe(h, "starts", "snd_squeak3"),
            1);
}

}  // namespace

namespace {

using namespace battle_test;

// The quiet win of fx_battle_music: the panel leaves 29 frames after the victory start, the
// battle closes 5 frames later and hands back 10 frames after that.
TEST(BattleMusic, BattleLoopStartsAndIsFreedAtTheEnd) {
  Game g(true);
  const long back = kController + 3 + 1 + 29 + 5 + 10;
  Dumps d = run_room(g, "fx_battle_music", {F0, kController, back - 1, back});
  EXPECT_EQ(gl(d[F0], "batmusic", 1), 148);
  const Json& s = d[kController];
  EXPECT_NE(gl(s, "batmusic", 1), 148);
  EXPECT_EQ(probe(s, "battle_music", "playing"), 1);
  EXPECT_EQ(all(d[back - 1], "AStream").size(), 2u);
  const Json& b = d[back];
  auto holders = all(b, "AStream");
  ASSERT_EQ(holders.size(), 1u);  // the battle stream is freed, the field song's stays
  EXPECT_EQ(field(holders[0], "mystream"), gl(b, "currentsong", 0));
  EXPECT_EQ(probe(b, "battle_music", "playing"), 0);
  EXPECT_EQ(probe(b, "field_song", "playing"), 1);
}

TEST(BattleMusic, NoneWithoutTheMusicFlag) {
  Game g;
  Dumps d = run_room(g, "fx_battle", {kController});
  EXPECT_EQ(gl(d[kController], "batmusic", 1), 148);
}

}  // namespace

namespace {

using namespace battle_test;

TEST(BattleExit, KindTwoLeavesTheFieldActorsAtTheBattlePlaces) {
  Game g;
  const long close = kController + 3 + 1 + 34, back = close + 15;
  Dumps d = run_room(g, "fx_battle_kind2", {close, back - 1, back});
  const Json& c = d[close];
  EXPECT_FALSE(has(c, "BattleController"));
  EXPECT_FALSE(has(c, "Marker"));  // no walk back for this kind
  const Json& leader = one(c, "MainChara");
  EXPECT_TRUE(leader["visible"].b);
  EXPECT_EQ(field(leader, "cutscene"), 1);
  EXPECT_EQ(leader["x"].num(), 80);
  EXPECT_EQ(leader["y"].num(), 100);
  auto followers = all(c, "CaterpillarChara");
  ASSERT_EQ(followers.size(), 2u);
  EXPECT_EQ(followers[0]["x"].num(), 90);
  EXPECT_EQ(followers[1]["y"].num(), 210);
  EXPECT_TRUE(has(c, "Panner"));
  EXPECT_TRUE(has(d[back - 1], "EndBattle"));
  const Json& b = d[back];
  EXPECT_FALSE(has(b, "EndBattle"));
  EXPECT_EQ(field(one(b, "MainChara"), "cutscene"), 0);
  EXPECT_EQ(gl(b, "interact"), 0);
}

}  // namespace
