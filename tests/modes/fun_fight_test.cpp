// Fun mode switched on in the MODE page and played in the real boss fight: each of the five
// powers picked in the MAGIC menu hides its heroes, hurts the boss on the frame of its blow and
// brings them back; Tarn's turn-yellow ACT gives a yellow soul for one enemy phase, whose shots
// leave at most one every 4 frames and burst the bullets they meet.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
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

const char* const kToughParty =
    "[Tarn_Stats]\ntarn_hp_=99999\ntarn_maxhp_=99999\n[Wenda_Stats]\nwenda_hp_=99999\nwenda_maxhp_=99999\n"
    "[Oberin_Stats]\noberin_hp_=99999\noberin_maxhp_=99999\n";

// A fun-mode fight from the setup room.
struct FunFight {
  explicit FunFight(Game& g, const char* seed) : d(g, {"--seed", seed, "--room", ModeMenu::kSetupRoom}) {
    ModeMenu menu(d);
    EXPECT_TRUE(menu.switch_on({ModeMenu::fun}));
    EXPECT_TRUE(menu.start_fight());
  }
  Drive d;
};

// One frame of a power's animation as the dump shows it.
struct AnimFrame {
  Json anim;
  bool wenda_shown = true, oberin_shown = true, block = false;  // block: a TNT block exists
  double hp = 0, anchor_x = 0;
};

struct Power {
  double spell;
  const char* cls;
  double low, high;                // the damage range
  bool hides_wenda, hides_oberin;  // at its start
  bool hidden_at_blow;             // the hidden heroes are still away when it lands
  // The blow's frame, from this frame and the one before.
  bool (*blow)(const AnimFrame& now, const AnimFrame& before);
};

const Power kPowers[] = {
    {99, "OberinGunAnim", 200, 300, false, true, true,
     [](const AnimFrame& f, const AnimFrame&) { return f.anim["fields"]["t"].num() == 15; }},
    {98, "WendaHammerAnim", 50, 200, true, false, true,
     [](const AnimFrame& f, const AnimFrame& b) {
       return std::floor(f.anim["image_index"].num()) == 2 && f.anim["fields"]["attacked"].num() == 1 &&
              b.anim["fields"]["attacked"].num() == 0;
     }},
    // The step after it ran past the anchor.
    {97, "DogSpellAnim", 90, 150, false, false, false,
     [](const AnimFrame& f, const AnimFrame& b) {
       return b.anim["x"].num() > f.anchor_x && b.anim["fields"]["hit"].num() == 0 &&
              f.anim["fields"]["hit"].num() == 1;
     }},
    // The step after its flight reached the anchor.
    {96, "OberinYeetAnim", 110, 160, true, true, true,
     [](const AnimFrame& f, const AnimFrame& b) {
       return b.anim["x"].num() >= f.anchor_x && b.anim["fields"]["hit"].num() == 0 &&
              f.anim["fields"]["hit"].num() == 2;
     }},
    // The step after its block burst.
    {95, "TntAnim", 175, 225, true, false, false,
     [](const AnimFrame& f, const AnimFrame& b) {
       return !b.block && b.anim["fields"]["con"].num() == 9 && f.anim["fields"]["con"].num() == 10;
     }},
};

TEST(FunFight, EachPowerFromTheMagicMenuLandsOnItsBlowAndHidesItsHeroesMeanwhile) {
  Game g(true);
  g.write("config/zorbo_config.ini", kToughParty);
  FunFight fun(g, "8");
  Drive& d = fun.d;
  const Json spells = d.global("spell");
  EXPECT_EQ(spells[2][1].num(), 98);
  EXPECT_EQ(spells[3][3].num(), 97);

  // Wenda and Oberin cast their powers in turn as TP allows; everyone else defends.
  std::map<int, std::vector<double>> left = {{1, {98, 96, 95}}, {2, {99, 97}}};
  std::map<std::pair<int, int>, Choice> chosen;
  FightBot bot(d, [&](int slot, int turn) {
    auto it = chosen.find({slot, turn});
    if (it != chosen.end()) return it->second;
    Choice c{Command::defend};
    std::vector<double>& mine = left[slot];
    if (!mine.empty()) {
      const double cost = mine.front() == 99 ? 175 : mine.front() == 95 ? 150 : mine.front() == 96 ? 75 : 100;
      if (d.global("tension").num() >= cost) {
        c = Choice{Command::magic, mine.front()};
        mine.erase(mine.begin());
      }
    }
    return chosen[{slot, turn}] = c;
  });

  std::map<std::string, std::vector<AnimFrame>> seen;  // by class, every frame it lived
  std::map<std::string, AnimFrame> after;              // the frame after it ended
  std::set<std::string> live;
  auto record = [&] {
    const std::vector<Json> all =
        d.instances("OberinGunAnim WendaHammerAnim DogSpellAnim OberinYeetAnim TntAnim Tnt HeroWenda HeroOberin");
    AnimFrame base;
    base.hp = d.global("monsterhp")[0].num();
    base.anchor_x = d.global("monsterx")[0].num();
    std::set<std::string> now;
    for (const Json& i : all) {
      const std::string& cls = i["class"].str();
      if (cls == "HeroWenda") base.wenda_shown = i["visible"].b;
      else if (cls == "HeroOberin") base.oberin_shown = i["visible"].b;
      else if (cls == "Tnt") base.block = true;
    }
    for (const Json& i : all) {
      const std::string& cls = i["class"].str();
      if (cls.find("Anim") == std::string::npos) continue;
      AnimFrame f = base;
      f.anim = i;
      seen[cls].push_back(f);
      now.insert(cls);
    }
    for (const std::string& cls : live)
      if (!now.count(cls)) after[cls] = base;
    live = now;
  };
  ASSERT_TRUE(bot.run_until(
      [&] {
        record();
        return left[1].empty() && left[2].empty() && live.empty() && after.size() == 5;
      },
      12000))
      << "turn " << bot.turns_begun();
  ASSERT_EQ(d.quit(), 0);

  for (const Power& p : kPowers) {
    SCOPED_TRACE(p.cls);
    const std::vector<AnimFrame>& f = seen[p.cls];
    ASSERT_GE(f.size(), 2u);
    EXPECT_EQ(f.front().wenda_shown, !p.hides_wenda);
    EXPECT_EQ(f.front().oberin_shown, !p.hides_oberin);
    // One blow, on its frame, for the damage the spell drew.
    int blows = 0;
    for (size_t k = 1; k < f.size(); ++k) {
      const double lost = f[k - 1].hp - f[k].hp;
      if (lost == 0) continue;
      ++blows;
      auto show = [](const AnimFrame& a) {
        const Json& fl = a.anim["fields"];
        return "x " + std::to_string(a.anim["x"].num()) + " t " + std::to_string(fl["t"].num()) + " hit " +
               std::to_string(fl["hit"].num()) + " con " + std::to_string(fl["con"].num()) + " block " +
               std::to_string(a.block) + "; ";
      };
      EXPECT_TRUE(p.blow(f[k], f[k - 1])) << "hurt on its " << k << "th frame; " << show(f[k - 2]) << show(f[k - 1])
                                          << show(f[k]) << " anchor " << f[k].anchor_x;
      EXPECT_EQ(lost, f[k].anim["fields"]["damage"].num());
      EXPECT_GE(lost, p.low);
      EXPECT_LE(lost, p.high);
      if (p.hidden_at_blow) {
        EXPECT_EQ(f[k].wenda_shown, !p.hides_wenda);
        EXPECT_EQ(f[k].oberin_shown, !p.hides_oberin);
      }
    }
    EXPECT_EQ(blows, 1);
    EXPECT_TRUE(after[p.cls].wenda_shown && after[p.cls].oberin_shown) << "both heroes back";
  }
}

TEST(FunFight, TurnYellowGivesAYellowSoulWhoseShotsBurstTheBulletsTheyMeet) {
  Game g(true);
  g.write("config/zorbo_config.ini", kToughParty);
  testsupport::SoundRecording rec(g, false);
  FunFight fun(g, "9");
  rec.done_starting();
  Drive& d = fun.d;
  // The party defends in the first turn (120 TP); in the second Tarn turns yellow (100 TP).
  FightBot bot(d, [](int slot, int turn) { return Choice{slot == 0 && turn == 2 ? Command::act : Command::defend}; });
  constexpr double kActList = 9, kTurnYellow = 3;
  auto menus = [&] {
    // The ACT list, two to a row: down to the second row, right to its second entry.
    Json gl = d.ask("global bmenuno bmenucoord");
    if (gl["bmenuno"].num() != kActList) return bot.frame();
    const double at = gl["bmenucoord"][static_cast<size_t>(kActList)][0].num();
    d.tap(at == kTurnYellow ? "Z" : at < 2 ? "Down" : "Right");
    d.step(3);
  };
  for (long i = 0; i < 6000 && d.instances("YellowControl").empty(); ++i) menus();
  ASSERT_FALSE(d.instances("YellowControl").empty()) << "no yellow soul; turn " << bot.turns_begun();
  EXPECT_EQ(d.global("yellowed").num(), 1);
  ASSERT_EQ(d.instances("Heart").size(), 1u);
  EXPECT_EQ(d.instances("Heart")[0]["sprite"].str(), "spr_dodgeheart_yellow");

  // Through the bullet phase: confirm tapped every other frame, then held for 20 frames, then
  // tapped again.
  constexpr long kHold = 40, kRelease = 60;
  std::map<double, std::vector<Json>> shots;  // by id, every frame it flew
  std::map<double, long> fired;               // by id, the step it appeared
  int puffs = 0;
  double box_top = 0;
  Json soul;
  long k = 0;
  for (; !d.instances("YellowControl").empty() && k < 600; ++k) {
    if (k < kHold || k >= kRelease + 10) {
      if (k % 2 == 0) d.tap("Z");
    } else if (k == kHold) {
      d.down("Z");
    } else if (k == kRelease) {
      d.up("Z");
    }
    d.step();
    for (const Json& i : d.instances("YellowBullet WyndogPoof Growtangle Heart")) {
      const std::string& cls = i["class"].str();
      if (cls == "YellowBullet") {
        fired.emplace(i["id"].num(), k);
        shots[i["id"].num()].push_back(i);
      } else if (cls == "WyndogPoof") {
        ++puffs;
      } else if (cls == "Growtangle") {
        box_top = i["y"].num() - 76;  // its picture is 152 pixels tall at full size, held at its centre
      } else if (k >= 10 && soul.is_null() && std::floor(i["image_index"].num()) == 0) {
        soul = i;  // not on its blink's dark frame
        d.send("shot " + g.path("yellow.png"));
      }
    }
  }
  ASSERT_LT(k, 600) << "the yellow soul outlived its phase";
  EXPECT_EQ(d.global("yellowed").num(), 0);
  EXPECT_TRUE(d.instances("YellowBullet").empty());
  EXPECT_EQ(d.instances("Heart").size(), 0u);
  ASSERT_EQ(d.quit(), 0);

  // One shot every 4 frames while confirm is tapped every other frame; one for the whole hold.
  std::vector<long> at;
  for (const auto& [id, step] : fired) at.push_back(step);
  ASSERT_GT(at.size(), 10u);
  int held = 0;
  for (size_t i = 0; i < at.size(); ++i) {
    if (at[i] >= kHold && at[i] < kRelease + 2) ++held;
    if (i == 0) continue;
    EXPECT_GE(at[i] - at[i - 1], 4) << "a shot on step " << at[i];
    if (at[i] < kHold) { EXPECT_EQ(at[i] - at[i - 1], 4) << "a shot on step " << at[i]; }
  }
  EXPECT_EQ(held, 1) << "holding confirm fires once";
  // Straight up at 12 pixels a frame, and never out over the box's top wall.
  for (const auto& [id, flight] : shots)
    for (size_t i = 0; i < flight.size(); ++i) {
      EXPECT_GT(flight[i]["y"].num(), box_top - 12) << "shot " << id;
      if (i == 0) continue;
      EXPECT_NEAR(flight[i]["y"].num() - flight[i - 1]["y"].num(), -12, 1e-9);
      EXPECT_EQ(flight[i]["x"].num(), flight[i - 1]["x"].num());
    }
  // Shots met the phase's bullets and burst them: the burst sound and six grey puffs each.
  const auto log = rec.log();
  int pops = 0;
  for (const auto& [frame, s] : log) pops += s.playing(57) && !(log.count(frame - 1) && log.at(frame - 1).playing(57));
  EXPECT_GT(pops, 0) << "no shot burst a bullet";
  EXPECT_GT(puffs, 0);

  // The yellow soul in the picture: yellow pixels (red and green lit, no blue) over the soul.
  Picture p;
  ASSERT_TRUE(p.load(g.path("yellow.png")));
  ASSERT_FALSE(soul.is_null());
  const int sx = static_cast<int>(soul["x"].num()), sy = static_cast<int>(soul["y"].num());
  const int yellow = p.count(sx, sy, sx + 20, sy + 20,
                             [&](int x, int y) { return p.r(x, y) > 200 && p.g(x, y) > 200 && p.b(x, y) < 80; });
  const int red = p.count(sx, sy, sx + 20, sy + 20,
                          [&](int x, int y) { return p.r(x, y) > 200 && p.g(x, y) < 80 && p.b(x, y) < 80; });
  EXPECT_GT(yellow, 40) << "soul at " << sx << "," << sy;
  EXPECT_EQ(red, 0) << "no red soul left";
}

}  // namespace
