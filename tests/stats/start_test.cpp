// The start-time read of the stats file: values, the edit check, the gear, the missing file.
#include "engine/ini.h"
#include "tests/e2e_core/core_e2e.h"
#include "tests/stats/stats_e2e.h"

namespace {

using core_e2e::expect_global;
using namespace stats_e2e;

struct EditCase {
  const char* file;
  const char* global;  // the global the key feeds ...
  const char* want;    // ... as the dump shows it
  double idiot;        // idiot_baby_mode after the start
};

TEST(StatsStart, EditCheckOverOneKeyFiles) {
  const EditCase cases[] = {
      // A stronger hero, in any of the four numbers, switches it on.
      {"[Tarn_Stats]\ntarn_hp_=91", "hp", "[0, 91, 110, 70]", 1},
      {"[Tarn_Stats]\ntarn_maxhp_=91", "maxhp", "[0, 91, 110, 70]", 1},
      {"[Tarn_Stats]\ntarn_attack_=11", "at", "[10, 11, 14, 8]", 1},
      {"[Tarn_Stats]\ntarn_defence_=3", "df", "[2, 3, 2, 2]", 1},
      {"[Wenda_Stats]\nwenda_hp_=111", "hp", "[0, 90, 111, 70]", 1},
      {"[Wenda_Stats]\nwenda_maxhp_=111", "maxhp", "[0, 90, 111, 70]", 1},
      {"[Wenda_Stats]\nwenda_attack_=15", "at", "[10, 10, 15, 8]", 1},
      {"[Wenda_Stats]\nwenda_defence_=2.5", "df", "[2, 2, 2.5, 2]", 1},
      {"[Oberin_Stats]\noberin_hp_=71", "hp", "[0, 90, 110, 71]", 1},
      {"[Oberin_Stats]\noberin_maxhp_=71", "maxhp", "[0, 90, 110, 71]", 1},
      {"[Oberin_Stats]\noberin_attack_=9", "at", "[10, 10, 14, 9]", 1},
      {"[Oberin_Stats]\noberin_defence_=3", "df", "[2, 2, 2, 3]", 1},
      // A weaker boss switches it on.
      {"[Zorbo_Stats]\nzorbo_hp_=3499", "zorbo_hp", "3499", 1},
      {"[Zorbo_Stats]\nzorbo_maxhp_=3499", "zorbo_maxhp", "3499", 1},
      {"[Zorbo_Stats]\nzorbo_attack_=9", "zorbo_attack", "9", 1},
      {"[Zorbo_Stats]\nzorbo_defence_=4", "zorbo_defence", "4", 1},
      // Defaults, weaker heroes and a stronger boss leave it off.
      {"[Tarn_Stats]\ntarn_hp_=90", "hp", "[0, 90, 110, 70]", 0},
      {"[Tarn_Stats]\ntarn_attack_=9", "at", "[10, 9, 14, 8]", 0},
      {"[Tarn_Stats]\ntarn_hp_=-40", "hp", "[0, -40, 110, 70]", 0},
      {"[Oberin_Stats]\noberin_hp_=69", "hp", "[0, 90, 110, 69]", 0},
      {"[Zorbo_Stats]\nzorbo_defence_=6", "zorbo_defence", "6", 0},
      {"[Zorbo_Stats]\nzorbo_hp_=99999", "zorbo_hp", "99999", 0},
      // Names, items and gear take no part; hero names are not read at start.
      {"[Zorbo_Stats]\nzorbo_name_=Someone", "zorbo_name", "\"Someone\"", 0},
      {"[Tarn_Stats]\ntarn_name_=Someone", "charname", "[\" \", \"塔恩\", \"温达\", \"奥贝林\"]", 0},
      {"[Items]\nitem0_=14", "item", "[14, 1, 8, 8, 8, 8, 6, 2, 15, 15, 15, 11, 0]", 0},
      {"[Weapons]\nweapon0_=10", "weapon", "[10, 6, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999]", 0},
      {"[Armors]\narmor0_=7", "armor", "[7, 1, 1, 5, 4, 2, 0, 0, 0, 0, 0, 0, 999]", 0},
      // A value that is not a number reads as the default.
      {"[Tarn_Stats]\ntarn_hp_=lots", "hp", "[0, 90, 110, 70]", 0},
      {"[Tarn_Stats]\ntarn_hp_=0x7f", "hp", "[0, 90, 110, 70]", 0},
      {"[Zorbo_Stats]\nzorbo_hp_=", "zorbo_hp", "3500", 0},
      {"[Zorbo_Stats]\nzorbo_hp_=1e400", "zorbo_hp", "3500", 0},
      // A key in another fighter's section is not that fighter's.
      {"[Wenda_Stats]\ntarn_hp_=200", "hp", "[0, 90, 110, 70]", 0},
      // Huge numbers are held to 9999999; a maximum HP is at least 1 (HP bars divide by it).
      {"[Tarn_Stats]\ntarn_maxhp_=1e300", "maxhp", "[0, 9999999, 110, 70]", 1},
      {"[Zorbo_Stats]\nzorbo_attack_=-1e300", "zorbo_attack", "-9999999", 1},
      {"[Oberin_Stats]\noberin_maxhp_=0", "maxhp", "[0, 90, 110, 1]", 0},
      {"[Tarn_Stats]\ntarn_maxhp_=-5", "maxhp", "[0, 1, 110, 70]", 0},
      {"[Zorbo_Stats]\nzorbo_maxhp_=-5", "zorbo_maxhp", "1", 1},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.file);
    Game game;
    auto r = start_with(game, c.file);
    ASSERT_EQ(r.status, 0) << r.err;
    expect_global(r.state, c.global, c.want);
    EXPECT_EQ(r.state["global"]["idiot_baby_mode"].num(), c.idiot);
    EXPECT_TRUE(messages(r.state).empty());
  }
}

TEST(StatsStart, TarnsAttackIsAlsoTheConfiguredAttack) {
  Game game;
  auto r = start_with(game, "[Tarn_Stats]\ntarn_attack_=7\n");
  ASSERT_EQ(r.status, 0) << r.err;
  expect_global(r.state, "at", "[10, 7, 14, 8]");
  expect_global(r.state, "init_tarn_at", "7");
}

struct GearCase {
  const char* file;
  const char* weapon;
  const char* armor;
};

TEST(StatsStart, GearIsAppendedInOrder) {
  const char* kWeapons = "[5, 6, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999]";
  const char* kArmors = "[1, 1, 1, 5, 4, 2, 0, 0, 0, 0, 0, 0, 999]";
  const char* kNothing = "[0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]";
  const GearCase cases[] = {
      {"", kWeapons, kArmors},
      // An id of 0 appends nothing, so the next id takes its slot.
      {"[Weapons]\nweapon0_=0\n", "[6, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999]", kArmors},
      {"[Weapons]\nweapon0_=0\nweapon1_=0\nweapon2_=0\n", kNothing, kArmors},
      {"[Armors]\narmor1_=0\narmor3_=0\n", kWeapons, "[1, 1, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 999]"},
      {"[Weapons]\nweapon0_=10\nweapon1_=1\nweapon2_=1\n", "[10, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999]", kArmors},
      // Ids that name no piece append nothing; a value that is not a number is the default.
      {"[Weapons]\nweapon0_=11\nweapon1_=-1\nweapon2_=2.5\n", kNothing, kArmors},
      {"[Armors]\narmor0_=8\narmor1_=1e9\narmor2_=abc\n", kWeapons, "[1, 5, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 999]"},
  };
  for (const GearCase& c : cases) {
    SCOPED_TRACE(c.file);
    Game game;
    auto r = start_with(game, c.file);
    ASSERT_EQ(r.status, 0) << r.err;
    expect_global(r.state, "weapon", c.weapon);
    expect_global(r.state, "armor", c.armor);
  }
}

TEST(StatsStart, ItemsFillTheirSlots) {
  Game game;
  // Only the one item: everything else, gear included, keeps its default.
  auto r = start_with(game, "[Items]\nitem0_=14\n");
  ASSERT_EQ(r.status, 0) << r.err;
  expect_global(r.state, "item", "[14, 1, 8, 8, 8, 8, 6, 2, 15, 15, 15, 11, 0]");
  expect_global(r.state, "weapon", "[5, 6, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999]");
  expect_global(r.state, "hp", "[0, 90, 110, 70]");
  expect_global(r.state, "idiot_baby_mode", "0");

  // Ids that name no item leave the slot empty.
  Game odd;
  r = start_with(odd, "[Items]\nitem0_=16\nitem1_=-1\nitem2_=1.5\nitem3_=0\nitem11_=1e300\n");
  ASSERT_EQ(r.status, 0) << r.err;
  expect_global(r.state, "item", "[0, 0, 0, 0, 8, 8, 6, 2, 15, 15, 15, 0, 0]");
}

struct NameCase {
  const char* raw;
  const char* kept;
};

TEST(StatsStart, NamesAreSafeToDrawAndToType) {
  const NameCase cases[] = {
      {"Someone", "Someone"},
      {"\"Quoted\"", "Quoted"},
      {"", ""},
      {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "AAAAAAAAAAAA"},
      {"佐博佐博佐博佐博佐博佐博佐博佐博", "佐博佐博佐博佐博佐博佐博"},
      {"\xff\xfe"
       "AB\xe4\xbd",
       "??AB??"},                            // malformed and truncated sequences: one "?" a byte
      {"A&B/C%D^E|F\\G#H", "ABCDEFGH"},      // writer codes and the drawn line break
      {"佐\x01\x1b\x7f博\xc2\x85", "佐博"},  // C0, DEL and C1 controls
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.raw);
    Game game;
    auto r = start_with(game, (std::string("[Zorbo_Stats]\nzorbo_name_=") + c.raw + "\n").c_str());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.state["global"]["zorbo_name"].str(), c.kept);
  }
}

TEST(StatsStart, MissingFileShowsTheMessageAndGoesOn) {
  Game none, shipped;
  shipped.write(kStatsPath, default_file());
  const std::vector<std::string> args = {"--seed", "3", "--frames", "40"};
  auto without = none.run(args);
  auto with = shipped.run(args);
  ASSERT_EQ(without.status, 0) << without.err;
  ASSERT_EQ(with.status, 0) << with.err;
  // Recorded once, printed on stderr, and the headless run goes past the boot.
  EXPECT_EQ(messages(without.state), std::vector<std::string>{kMissing});
  EXPECT_NE(without.err.find(kMissing + "\n"), std::string::npos) << without.err;
  EXPECT_EQ(without.state["frame"].num(), 40);
  EXPECT_EQ(without.state["room"].str(), "room_warning");
  // The shipped file shows nothing and means exactly what no file means.
  EXPECT_TRUE(messages(with.state).empty());
  EXPECT_TRUE(core_e2e::same(without.state["global"], with.state["global"]));
}

TEST(StatsStart, ShippedFileHoldsEveryKeyAtItsDefault) {
  using namespace core::stats;
  const eng::IniFile ini = eng::IniFile::parse(default_file());
  for (const Fighter& f : kFighters) {
    EXPECT_TRUE(ini.has(f.section, name_key(f))) << name_key(f);
    EXPECT_EQ(ini.read_string(f.section, name_key(f), ""), f.name);
    for (int n = 0; n < kNumbers; ++n) {
      EXPECT_TRUE(ini.has(f.section, number_key(f, n))) << number_key(f, n);
      EXPECT_EQ(ini.read_real(f.section, number_key(f, n), -1), f.number[n]) << number_key(f, n);
    }
  }
  for (const IdKeys* k : {&kItems, &kWeapons, &kArmors})
    for (int i = 0; i < k->count; ++i) {
      EXPECT_TRUE(ini.has(k->section, id_key(*k, i))) << id_key(*k, i);
      EXPECT_EQ(ini.read_real(k->section, id_key(*k, i), -1), k->ids[i]) << id_key(*k, i);
    }
}

}  // namespace
