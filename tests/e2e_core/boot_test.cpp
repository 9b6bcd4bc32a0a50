/*
 * Starts the game from an empty folder or a fixture and checks what the boot leaves behind: how
 * long its room lasts, the start values, that equal runs come out equal, and that a restart boots
 * anew. Each test owns its Game; key scripts are set before the run, and frames to be read with
 * `state_at` are listed for it. The result also carries the state at the end of the run. Expected
 * globals are written as JSON text and compared by type as well as by value.
 */
#include "tests/e2e_core/core_e2e.h"

namespace {

using core_e2e::expect_global;
using testsupport::Game;

// The counter equals the frame number, 1 after frame 1 and 31 after frame 31, and the new room
// first shows in the dump of frame 32. Dumps on both sides of the change pin the length, so a boot
// one frame shorter or longer fails.
TEST(Boot, StaysThirtyOneFramesThenTheWarningRoom) {
  Game game;
  // Keys pressed during the boot do not shorten it.
  game.keys("1 tap Z\n2 tap Return\n3 tap Space\n10 tap X\n20 tap Backspace\n");
  auto r = core_e2e::run_frames(game, 33, {1, 30, 31, 32});
  ASSERT_EQ(r.status, 0) << r.err;
  for (long f : {1, 30, 31}) {
    auto s = game.state_at(f);
    EXPECT_EQ(s["room"].str(), "room_init") << f;
    auto boot = testsupport::instances_of(s, "Initializer2");
    // Has to end the test on failure, because the next line reads element 0.
    ASSERT_EQ(boot.size(), 1u);
    EXPECT_EQ(boot[0]["fields"]["counter"].num(), f);
  }
  auto s32 = game.state_at(32);
  EXPECT_EQ(s32["room"].str(), "room_warning");
  EXPECT_EQ(s32["room_speed"].num(), 30);
  EXPECT_TRUE(testsupport::instances_of(s32, "Initializer2").empty());
  EXPECT_EQ(testsupport::instances_of(s32, "TimeKeeper").size(), 1u);  // it outlives the boot room
}

// The run ends after frame 1, with the boot room still up, so these are the boot's own values
// before a later room can change them.
TEST(Boot, StartValues) {
  Game game;
  auto r = core_e2e::run_frames(game, 1, {});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto& s = r.state;
  // An empty folder has no stats file: its message is the only one.
  ASSERT_EQ(s["messages"].a.size(), 1u);
  EXPECT_EQ(s["messages"][0].str(), "错误: 不能找到 'zorbo_config.ini'， 将使用默认值。");
  // Name and value as the boot leaves them (after the first frame's time step).
  const std::pair<const char*, const char*> values[] = {
      {"debug", "0"},
      {"lang", "\"en\""},
      {"time", "1"},
      {"darkzone", "1"},
      {"plot", "165"},
      {"interact", "0"},
      {"entrance", "0"},
      {"facing", "1"},
      {"fighting", "0"},
      {"encounterno", "25"},
      {"specialbattle", "0"},
      {"first_time", "0"},
      {"heartx", "300"},
      {"hearty", "220"},
      {"truename", "\"Dodiz\""},
      {"you_killed_him", "0"},
      {"init_tarn_at", "10"},
      {"gold", "0"},
      {"xp", "0"},
      {"flag", "{\"15\": 1, \"16\": 1, \"17\": 1}"},
      {"charname", "[\" \", \"塔恩\", \"温达\", \"奥贝林\"]"},
      {"hp", "[0, 90, 110, 70]"},
      {"maxhp", "[0, 90, 110, 70]"},
      {"at", "[10, 10, 14, 8]"},
      {"df", "[2, 2, 2, 2]"},
      {"mag", "[0, 0, 1, 7]"},
      {"charweapon", "[0, 0, 0, 0]"},
      {"chararmor1", "[0, 0, 0, 0]"},
      {"chararmor2", "[0, 0, 0, 0]"},
      {"charauto", "[0, 0, 0, 0]"},
      {"grazeamt", "100"},
      {"grazesize", "100"},
      {"char", "[1, 2, 3]"},
      {"heromakex", "[100, 100, 100]"},
      {"heromakey", "[200, 200, 200]"},
      {"charmove", "[0, 0, 0]"},
      {"charcantarget", "[0, 0, 0]"},
      {"chardead", "[0, 0, 0]"},
      {"charaction", "[0, 0, 0]"},
      {"faceaction", "[0, 0, 0]"},
      {"charcond", "[0, 0, 0]"},
      {"item", "[1, 1, 8, 8, 8, 8, 6, 2, 15, 15, 15, 11, 0]"},
      {"keyitem", "[0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]"},
      {"weapon", "[5, 6, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999]"},
      {"armor", "[1, 1, 1, 5, 4, 2, 0, 0, 0, 0, 0, 0, 999]"},
      {"tension", "0"},
      {"maxtension", "250"},
      {"inv", "0"},
      {"invc", "1"},
      {"bmenuno", "0"},
      {"myfight", "0"},
      {"mnfight", "0"},
      {"monstermakex", "[500, 500, 500]"},
      {"monstermakey", "[240, 240, 240]"},
      {"monster", "[1, 1, 1]"},
      {"monstertype", "[1, 1, 1]"},
      {"monstername", "[\"G BODY\", \"G BODY\", \"G BODY\"]"},
      {"monsterat", "[3, 3, 3]"},
      {"monsterdf", "[2, 2, 2]"},
      {"monsterhp", "[20, 20, 20]"},
      {"monstermaxhp", "[20, 20, 20]"},
      {"sparepoint", "[0, 0, 0]"},
      {"zorbo_name", "\"佐博\""},
      {"zorbo_hp", "3500"},
      {"zorbo_maxhp", "3500"},
      {"zorbo_attack", "10"},
      {"zorbo_defence", "5"},
      {"msc", "0"},
      {"fc", "0"},
      {"fe", "0"},
      {"typer", "5"},
      {"choice", "-1"},
      {"choicemsg", "[\"Yes\", \"No\", \"Maybe\", \"Don't know\"]"},
      {"writersnd", "[38, 38, 38, 38, 38, 38, 38, 38, 38, 38]"},
      {"writerimg", "[2, 2, 2, 2, 2, 2, 2, 2, 2, 2]"},
      {"monsterinstancetype", "[\"\", \"\", \"\"]"},
      {"menucoord", "[0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]"},
      {"input_released", "[0, 0, 0, 0, 0, 0, 0, 0, 0, 0]"},
      {"smdir", "[90, 180, 90, 90, 90, 90, 90, 90, 90, 90]"},
      {"smspeed", "[2, 40, 2, 2, 2, 2, 2, 2, 2, 2]"},
      {"smalarm", "[20, 15, 20, 20, 20, 20, 20, 20, 20, 20]"},
      {"smtype", "[0, 3, 0, 0, 0, 0, 0, 0, 0, 0]"},
      {"smxx", "[100, 700, 100, 100, 100, 100, 100, 100, 100, 100]"},
      {"smyy", "[110, 70, 110, 110, 110, 110, 110, 110, 110, 110]"},
      {"smcolor", "[8388736, 16777215, 8388736, 8388736, 8388736, 8388736, 8388736, 8388736, 8388736, 8388736]"},
      {"smstring", "[\" \", \" \", \" \", \" \", \" \", \" \", \" \", \" \", \" \", \" \"]"},
      {"charselect", "-1"},
      {"currentsong", "[148, 148]"},
      {"input_k", "[40, 39, 38, 37, 90, 88, 67, 13, 16, 17]"},
      {"input_g", "[1, 3, 0, 2, 13, 12, 15, 999, 999, 999]"},
      {"input_pressed", "[0, 0, 0, 0, 0, 0, 0, 0, 0, 0]"},
      {"input_held", "[0, 0, 0, 0, 0, 0, 0, 0, 0, 0]"},
  };
  // The comparison is strict: a number matches neither a string nor a bool, arrays must agree in
  // length and objects in their keys. So `flag` must hold exactly the entries 15, 16 and 17, and
  // `lang` needs its inner quotes to be a JSON string. A name that is not in the dump ends only
  // its own check; the loop goes on to the next one.
  for (const auto& [name, want] : values) expect_global(s, name, want);
  // Tables checked by their shape and a few entries.
  const auto& gl = s["global"];
  EXPECT_EQ(gl["batmusic"][0].num(), 148);
  EXPECT_EQ(gl["batmusic"][1].num(), 148);
  ASSERT_EQ(gl["spell"].size(), 4u);
  EXPECT_EQ(gl["spell"][1].nums(), (std::vector<double>{7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(gl["spell"][2][0].num(), 4);
  EXPECT_EQ(gl["spell"][3][0].num(), 3);
  EXPECT_EQ(gl["spell"][3][1].num(), 2);
  EXPECT_EQ(gl["tempflag"].size(), 100u);
  // One entry of the hundred, number 4, starts at 1.
  for (size_t i = 0; i < 100; ++i) EXPECT_EQ(gl["tempflag"][i].num(), i == 4 ? 1 : 0) << i;
  EXPECT_EQ(gl["msg"].size(), 100u);
  for (const auto& m : gl["msg"].a) EXPECT_EQ(m.str(), " ");
  EXPECT_EQ(gl["asc_def"].size(), 104u);
  EXPECT_EQ(gl["bmenucoord"].size(), 20u);
  for (const char* name : {"itemat", "itemdf", "itemmag", "itemgrazeamt", "itemgrazesize"})
    for (const auto& row : gl[name].a) EXPECT_EQ(row.nums(), (std::vector<double>{0, 0, 0, 0})) << name;
  // These share one expected value, the number 0. A switch dumped as false would fail, since types
  // are compared too.
  for (const char* name :
       {"tarn_solo",     "hard_mode",      "chaos_mode",      "speedrun_mode",   "silly_mode",   "zorbo_mod",
        "fast_mode",     "triple_zorbo",   "dodiz_mode",      "idiot_baby_mode", "timer_mili",   "timer_seconds",
        "timer_minutes", "f_timer_frames", "f_timer_seconds", "f_timer_minutes", "firstreached", "bestreached",
        "equipped_done", "mode_done",      "yellowed"})
    expect_global(s, name, "0");
  // Spell and item tables as the boot builds them: before the starting items are filled in.
  EXPECT_EQ(gl["spellname"][1][0].str(), "行动");
  EXPECT_EQ(gl["spellnameb"][2][0].str(), "粗暴碎击");
  EXPECT_EQ(gl["spellcost"][2][0].num(), 125);
  EXPECT_EQ(gl["spelldescb"][3][1].str(), "治愈#队友");
  EXPECT_EQ(gl["spelltarget"][3][0].num(), 2);
  EXPECT_EQ(gl["spellusable"][3][1].num(), 1);
  EXPECT_EQ(gl["spelldescb"][0][0].str(), "无");
  // Slot 1 of row 1 is 0 in `spell` above, and the cost that goes with it is -1, not 0.
  EXPECT_EQ(gl["spellcost"][1][1].num(), -1);
  // `item` already holds twelve ids at this point (1, 1, 8 and so on, then a 0), while the twelve
  // slots of these tables still have their placeholders. Setting the ids does not by itself fill
  // in names, descriptions or use.
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(gl["itemnameb"][i].str(), " ");
    EXPECT_EQ(gl["itemdescb"][i].str(), "---");
    EXPECT_EQ(gl["itemusable"][i].num(), 0);
  }
  // The starting gear was appended through the boot object, whose list tables follow.
  auto boot = testsupport::instances_of(s, "Initializer2");
  ASSERT_EQ(boot.size(), 1u);
  EXPECT_EQ(boot[0]["fields"]["weaponname"][2].str(), "劈巾");
  EXPECT_EQ(boot[0]["fields"]["armorname"][3].str(), "铁制镣铐");
  EXPECT_EQ(boot[0]["fields"]["noroom"].num(), 0);
  // The handles are not pinned to numbers; it is enough that both fonts exist and are not the same
  // one.
  EXPECT_FALSE(gl["damagefont"].is_null());
  EXPECT_FALSE(gl["hpfont"].is_null());
  EXPECT_NE(gl["damagefont"].num(), gl["hpfont"].num());
  for (const char* name : {"charinstance", "monsterinstance", "cinstance"})
    for (const auto& h : gl[name].a) EXPECT_TRUE(h.is_null()) << name;
}

// Escape is down for 15 frames, 40 to 54, short of the 30 that quit the game, so both runs reach
// frame 80. Q and U move the hidden key sequence on, which leaves a trace of the input in the
// state that is compared.
TEST(Boot, SameSeedAndKeysGiveTheSameStateAndPicture) {
  Game a, b;
  const char* keys = "3 tap Z\n40 down Escape\n55 up Escape\n60 tap Q\n70 tap U\n";
  a.keys(keys);
  b.keys(keys);
  for (Game* g : {&a, &b}) {
    auto r = g->run({"--seed", "42", "--frames", "80", "--shot", "60:" + g->path("shot.png")});
    ASSERT_EQ(r.status, 0) << r.err;
  }
  // Both files are compared whole, so every dumped field has to repeat and the picture has to
  // match byte for byte. A value taken from the clock or from a memory address would break this.
  EXPECT_EQ(a.read("state.json"), b.read("state.json"));
  EXPECT_EQ(a.read("shot.png"), b.read("shot.png"));
}

}  // namespace

namespace {

// The frames add up as follows: 1 to 31 are the first boot, 32 is the fixture room, 33 is the
// first frame of the second boot, 33 + 30 = 63 its last, and 64 is the room after it.
TEST(Boot, RestartBootsAgainOnAFreshRecord) {
  testsupport::Game game;
  game.fixture("fixture_restart");
  auto r = core_e2e::run_frames(game, 64, {32, 33, 63, 64});
  ASSERT_EQ(r.status, 0) << r.err;
  // Frame 32 runs in the fixture room, which marks the record and asks for the restart.
  auto s32 = game.state_at(32);
  EXPECT_EQ(s32["room"].str(), "fixture_restart");
  // Entry 241 is the fixture's mark. It has to be seen here, or its absence after the restart
  // would prove nothing.
  core_e2e::expect_global(s32, "flag", R"({"15": 1, "16": 1, "17": 1, "241": 6})");
  auto s33 = game.state_at(33);
  EXPECT_EQ(s33["room"].str(), "room_init");
  core_e2e::expect_global(s33, "time", "1");
  core_e2e::expect_global(s33, "flag", R"({"15": 1, "16": 1, "17": 1})");
  core_e2e::expect_global(s33, "tarn_solo", "0");
  core_e2e::expect_global(s33, "char", "[1, 2, 3]");
  // The service outlives its room, so a restart that kept the old instance beside the new one
  // would show two here.
  EXPECT_EQ(testsupport::instances_of(s33, "TimeKeeper").size(), 1u);
  EXPECT_EQ(testsupport::instances_of(s33, "Initializer2")[0]["fields"]["counter"].num(), 1);
  // The second boot takes its 31 frames too, then leaves for the warning room.
  EXPECT_EQ(game.state_at(63)["room"].str(), "room_init");
  EXPECT_EQ(game.state_at(64)["room"].str(), "room_warning");
}

}  // namespace
