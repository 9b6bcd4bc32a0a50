// The MODE page end to end: each row flips its switch and only that, the hidden row, the
// exclusion of the dog and the skeleton, and the room restarts of solo and fun mode.
#include <gtest/gtest.h>

#include "tests/party_menu/menu_run.h"

using namespace menu;
using testsupport::instances_of;

namespace {
// The index is the row number on the page, so kSwitches[row] is the global that row flips. Row 8,
// zorbo_mod, is the hidden one.
const char* const kSwitches[] = {"tarn_solo", "hard_mode",    "chaos_mode", "speedrun_mode", "silly_mode",
                                 "fast_mode", "triple_zorbo", "dodiz_mode", "zorbo_mod"};
// Left from the first page wraps round to MODE, which saves four Rights. It relies on the top
// bar's cursor being at 0.
void open_mode(Script& s) { s.tap("Left Z"); }
void to_row(Script& s, int row) {
  for (int i = 0; i < row; ++i) s.tap("Down");
}
}  // namespace

TEST(ModePage, FlagRowsFlipTheirOwnSwitchAndStayOnThePage) {
  // Rows 0 and 4 are left out because they restart the room, and row 8 because Down never reaches
  // it; the tests below cover them.
  for (int row : {1, 2, 3, 5, 6, 7}) {
    Game g;
    Script s;
    open_mode(s);
    to_row(s, row);
    const long on = s.tap("Z");
    // No move in between: the second confirm flips the same row back, which works only if the page
    // stayed open with its cursor in place.
    const long off = s.tap("Z");
    auto r = play(g, s, {on, off});
    for (int k = 0; k < 9; ++k)
      EXPECT_EQ(num(r[on], kSwitches[k]), k == row ? 1 : 0) << "row " << row << ": " << kSwitches[k];
    // 99 is this page's step, and also the index of its row cursor in submenucoord.
    EXPECT_EQ(num(r[on], "menuno"), 6);
    EXPECT_EQ(num(r[on], "submenu"), 99);
    EXPECT_EQ(num(r[off], kSwitches[row]), 0) << row;
    EXPECT_EQ(num(r[on], "mode_done"), 1);
    EXPECT_EQ(instances_of(r[on], "PickMode").size(), 0u) << "the hint is gone for good";
  }
}

TEST(ModePage, TheHiddenRowIsReachedByUpFromTheFirstAndTheNoteFollowsTheCursor) {
  Game g;
  Script s;
  open_mode(s);
  // Up from row 0 goes to 8, while Down from row 7 skips it and wraps to 0. The cursor here runs
  // 8, 0, 8, 7, 5.
  const long hidden = s.tap("Up");
  const long back = s.tap("Down");
  s.tap("Up");
  const long seventh = s.tap("Up");
  const long fifth = s.tap("Up Up");
  const long left = s.tap("X");
  auto r = play(g, s, {hidden, back, seventh, fifth, left});
  EXPECT_EQ(at(r[hidden], "submenucoord", 99), 8);
  EXPECT_EQ(controller(r[hidden])["mode_info"].str(), "");
  EXPECT_EQ(at(r[back], "submenucoord", 99), 0);
  EXPECT_EQ(controller(r[back])["mode_info"].str(), "(只有Tarn在战斗)");
  EXPECT_EQ(at(r[seventh], "submenucoord", 99), 7);
  EXPECT_EQ(controller(r[fifth])["mode_info"].str(), "(2倍速)");
  EXPECT_EQ(num(r[left], "menuno"), 0);
  // Cancelling from row 5 puts the note back to the first row's text.
  EXPECT_EQ(controller(r[left])["mode_info"].str(), "(只有Tarn在战斗)");
}

TEST(ModePage, DogAndSkeletonExcludeEachOtherOnlyWhenOneIsSwitchedOn) {
  Game g;
  Script s;
  open_mode(s);
  to_row(s, 7);
  const long dog = s.tap("Z");
  // Down from row 7 wraps to 0, and Up from there lands on 8.
  const long skeleton = s.tap("Down Up Z");  // row 8: up from row 0
  const long dog_again = s.tap("Up Z");      // row 7
  const long dog_off = s.tap("Z");
  auto r = play(g, s, {dog, skeleton, dog_again, dog_off});
  EXPECT_EQ(num(r[dog], "dodiz_mode"), 1);
  EXPECT_EQ(num(r[skeleton], "zorbo_mod"), 1);
  EXPECT_EQ(num(r[skeleton], "dodiz_mode"), 0);
  EXPECT_EQ(num(r[dog_again], "dodiz_mode"), 1);
  EXPECT_EQ(num(r[dog_again], "zorbo_mod"), 0);
  // Switching the dog off must not bring the skeleton back, so both end at 0.
  EXPECT_EQ(num(r[dog_off], "dodiz_mode"), 0);
  EXPECT_EQ(num(r[dog_off], "zorbo_mod"), 0);
}

TEST(ModePage, SoloRestartsTheRoomWithTarnAloneAndBackWithTheParty) {
  Game g;
  Script s;
  open_mode(s);
  const long on = s.tap("Z");
  // The restart needs time before the new room is inspected, and the menu must be live before the
  // next keys.
  s.wait(20);
  const long after = s.now();
  s.wait(2);
  s.tap("Left Z");
  const long off = s.tap("Z");
  s.wait(20);
  const long party = s.now();
  s.wait(2);
  const long fight = s.tap("Backspace");
  auto r = play(g, s, {on, on + 1, after, off + 1, party, fight});
  EXPECT_EQ(num(r[on], "tarn_solo"), 1);
  // The party and hero 1's attack change on the confirm's own frame, before the room has
  // restarted.
  EXPECT_EQ(at(r[on], "char", 0), 1);
  EXPECT_EQ(at(r[on], "char", 1), 0);
  EXPECT_EQ(at(r[on], "char", 2), 0);
  EXPECT_EQ(at(r[on], "at", 1), 34);
  const auto& st = r[after];
  EXPECT_EQ(st["room"].str(), "room_DARKempty");
  EXPECT_EQ(controller(st)["chartotal"].num(), 1);
  EXPECT_EQ(instances_of(st, "CaterpillarChara").size(), 0u);
  // Exactly one controller: the old room's must not survive beside the new one.
  EXPECT_EQ(instances_of(st, "DarkController").size(), 1u);
  EXPECT_EQ(num(st, "menuno"), 0);
  EXPECT_EQ(at(st, "menucoord", 0), 0);
  EXPECT_EQ(num(st, "interact"), 5);
  EXPECT_LT(flow::instance(st, "SetupRoom")["fields"]["vol"].num(), 1) << "the room's music starts over";
  EXPECT_EQ(num(r[off + 1], "tarn_solo"), 0);
  EXPECT_EQ(at(r[party], "char", 2), 3);
  EXPECT_EQ(at(r[party], "at", 1), 10) << "hero 1's attack from the stats file";
  EXPECT_EQ(instances_of(r[party], "CaterpillarChara").size(), 2u);
  EXPECT_EQ(flow::instance(r[fight], "SetupRoom")["fields"]["done"].num(), 2);
}

TEST(ModePage, FunModeWritesExactlyFiveSpellSlotsAndClearsThem) {
  Game g;
  Script s;
  open_mode(s);
  // Row 4 is silly_mode.
  to_row(s, 4);
  const long on = s.tap("Z");
  s.wait(20);
  s.tap("Left Z");
  // The restart put the row cursor back on 0, so the same four Downs are needed again.
  to_row(s, 4);
  const long off = s.tap("Z");
  auto r = play(g, s, {on - 1, on, off});
  const auto& before = G(r[on - 1])["spell"];
  const auto& fun = G(r[on])["spell"];
  const auto& plain = G(r[off])["spell"];
  struct Slot {
    size_t hero, slot;
    double id;
  };
  // Hero 3 gets 99 and 97 in slots 2 and 3; hero 2 gets 98, 96 and 95 in slots 1 to 3.
  const Slot written[] = {{3, 2, 99}, {2, 1, 98}, {3, 3, 97}, {2, 2, 96}, {2, 3, 95}};
  for (size_t h = 0; h < 4; ++h)
    for (size_t k = 0; k < 12; ++k) {
      // The spells from the frame before the confirm are the baseline, so the 43 slots not listed
      // must keep their value.
      double want = before[h][k].num();
      for (const Slot& w : written)
        if (w.hero == h && w.slot == k) want = w.id;
      EXPECT_EQ(fun[h][k].num(), want) << h << "," << k;
      // Switching off writes 0 into the five slots and does not restore what they held:
      // spell[3][2] reads 99 while on and 0 afterwards, whatever it was before.
      bool cleared = false;
      for (const Slot& w : written) cleared = cleared || (w.hero == h && w.slot == k);
      EXPECT_EQ(plain[h][k].num(), cleared ? 0 : before[h][k].num()) << h << "," << k;
    }
  EXPECT_EQ(r[on + 0]["room"].str(), "room_DARKempty");
}
