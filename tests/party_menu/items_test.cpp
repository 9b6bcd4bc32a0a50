// The ITEMS page end to end: the grid's moves over different fillings, using and tossing, the
// feedback over the panel, and the manual's dialogues after which the menu comes back.
#include <gtest/gtest.h>

#include "tests/party_menu/menu_run.h"

using namespace menu;
using testsupport::instances_of;

namespace {
// Reads a dialogue of `n` pages: cancel shows a page at once, confirm turns it. Two spare
// pairs follow; once the menu is back they open ITEMS and cancel back to the top bar.
void pages(Script& s, int n) {
  // For n = 1 the first X completes the page and the first Z closes the dialogue; the X after it
  // and the two spare pairs allow for late frames. Ending on X matters: a trailing Z would leave
  // ITEMS open, and a Backspace after it would be ignored. The call advances the script by 2n + 5
  // taps, so 28 frames for one page.
  s.tap("X");
  for (int i = 0; i < n + 2; ++i) s.tap("Z X");
}

// Opens ITEMS and the use tab (or the toss tab after one Right).
void open_tab(Script& s, bool toss = false) {
  // The first Z opens ITEMS on its tabs (submenu 1), the last one enters the grid: submenu 2 for
  // use, 3 for toss.
  s.tap("Z");
  if (toss) s.tap("Right");
  s.tap("Z");
}
}  // namespace

TEST(ItemsPage, GridMovesFollowTheFilledSlots) {
  struct Case {
    int filled;  // items in slots 0 .. filled-1
    const char* keys;
    double slot;
  };
  // Slots lie two to a row, so Down adds 2 and Right changes the column: "Down Down Right" goes 0,
  // 2, 4, 5, and "Right Right" goes 0, 1, 0. A move onto an empty slot is refused, except that
  // Down from the right column may fall back to the row's left slot, as in 1 to 2 with three
  // items. Moves past the top or bottom row leave the cursor where it is.
  const Case cases[] = {
      {12, "Down Down Right", 5},
      {12, "Right Right", 0},
      {12, "Down Down Down Down Down Down", 10},
      {11, "Right Down Down Down Down Down", 10},       // 9 -> 10 when 11 is empty
      {11, "Down Down Down Down Down Down Right", 10},  // the last row's right slot is empty
      {3, "Right Down", 2},                             // 1 -> 3 is empty, 2 is filled
      {2, "Down", 0},
      {12, "Down Up Up", 0},
  };
  for (const Case& c : cases) {
    Game g;
    // The same id fills each used slot, so a case differs from the others by the number of items
    // and its keys alone.
    g.write("config/zorbo_config.ini", items_file(std::vector<int>(static_cast<size_t>(c.filled), 5)));
    Script s;
    open_tab(s);
    const long end = s.tap(c.keys);
    auto r = play(g, s, {end});
    EXPECT_EQ(num(r[end], "submenu"), 2) << c.keys;
    EXPECT_EQ(at(r[end], "submenucoord", 2), c.slot) << c.filled << ": " << c.keys;
  }
}

TEST(ItemsPage, AnEmptyInventoryCannotBeOpenedAndKeyItemsRefuse) {
  Game g;
  g.write("config/zorbo_config.ini", items_file({}));
  Script s;
  s.tap("Z");
  const long use = s.tap("Z");
  // The refused confirm left the cursor on the tabs, so two Rights reach the key item tab. That
  // one opens even with no ordinary items, and a confirm inside it changes nothing.
  s.tap("Right Right");
  const long key = s.tap("Z");
  const long refuse = s.tap("Z");
  auto r = play(g, s, {use, key, refuse});
  EXPECT_EQ(num(r[use], "submenu"), 1);
  EXPECT_EQ(controller(r[use])["deschaver"].num(), 0);
  EXPECT_EQ(num(r[key], "submenu"), 4);
  EXPECT_EQ(num(r[refuse], "submenu"), 4);
}

TEST(ItemsPage, OneHeroItemHealsByHeroShowsTheNominalAmountAndTheHerosComment) {
  // Item 12 heals hero 1 by 20, hero 2 by 80, hero 3 by 50; Tarn starts downed at -20.
  struct Case {
    const char* pick;
    double slot, hero, amount;
    const char* comment;
  };
  const Case cases[] = {
      {"", 0, 1, 20, nullptr}, {"Right", 1, 2, 80, "唔，是血耶！"}, {"Right Right", 2, 3, 50, "啊，好黏…"}};
  for (const Case& c : cases) {
    Game g;
    // Two copies are needed: using the last item would drop back to the tabs (submenu 1) instead
    // of the list (submenu 2) expected below. The extra section is appended after the [Items]
    // section that items_file writes.
    g.write("config/zorbo_config.ini", items_file({12, 12}) + "[Tarn_Stats]\ntarn_hp_=-20\n");
    Script s;
    open_tab(s);
    const long chosen = s.tap("Z");
    s.tap(c.pick);
    const long used = s.tap("Z");
    auto r = play(g, s, {chosen + 1, used});
    EXPECT_EQ(num(r[chosen + 1], "submenu"), 5);
    // charselect is the panel the target cursor stands on, counted from 0; it is -1 again once the
    // step closes.
    EXPECT_EQ(num(r[chosen + 1], "charselect"), 0);
    EXPECT_EQ(at(r[chosen + 1], "faceaction", static_cast<size_t>(0)), 7);
    const auto& st = r[used];
    EXPECT_EQ(num(st, "submenu"), 2);
    EXPECT_EQ(num(st, "charselect"), -1);
    auto heals = instances_of(st, "HealWriter");
    ASSERT_EQ(heals.size(), 1u) << c.pick;
    EXPECT_EQ(heals[0]["fields"]["healamt"].num(), c.amount);
    // Panels are 212 pixels apart, so the number appears at x 70, 282 or 494. The position follows
    // the panel slot, while hp below is indexed by hero id, which starts at 1.
    EXPECT_EQ(heals[0]["x"].num(), 212 * c.slot + 70);
    // Tarn goes from -20 to 15, a gain of 35, yet the number shown for him is still the item's 20.
    const double want_hp = c.hero == 1 ? 15 : c.hero == 2 ? 110 : 70;  // a revival stands at a sixth
    EXPECT_EQ(at(st, "hp", static_cast<size_t>(c.hero)), want_hp) << c.pick;
    auto lines = instances_of(st, "MenuWriter");
    // A null comment means the hero says nothing, and then no MenuWriter may exist at all.
    ASSERT_EQ(lines.size(), c.comment ? 1u : 0u) << c.pick;
    if (c.comment) {
      EXPECT_EQ(lines[0]["fields"]["msg"].str(), c.comment);
      EXPECT_EQ(lines[0]["x"].num(), 212 * c.slot);
      EXPECT_EQ(lines[0]["y"].num(), 460);
    }
    EXPECT_EQ(at(st, "item", 0), 12) << "the second item moved up";
    EXPECT_EQ(at(st, "item", 1), 0);
  }
}

TEST(ItemsPage, WholePartyItemLightsEveryPanelAndShowsThreeNumbersAndTwoLines) {
  Game g;
  g.write("config/zorbo_config.ini", items_file({6}));
  Script s;
  open_tab(s);
  const long confirm = s.tap("Z");
  const long used = s.tap("Z");
  auto r = play(g, s, {confirm + 1, used});
  EXPECT_EQ(num(r[confirm + 1], "submenu"), 6);
  // 3 is one past the last panel index and stands for the whole party, so all three faces react.
  EXPECT_EQ(num(r[confirm + 1], "charselect"), 3);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(at(r[confirm + 1], "faceaction", i), 7);
  const auto& st = r[used];
  auto heals = instances_of(st, "HealWriter");
  ASSERT_EQ(heals.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(heals[i]["x"].num(), 212.0 * static_cast<double>(i) + 70);
    EXPECT_EQ(heals[i]["fields"]["healamt"].num(), 160);
  }
  auto lines = instances_of(st, "MenuWriter");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["fields"]["msg"].str(), "香，我还要！");
  EXPECT_EQ(lines[1]["fields"]["msg"].str(), "哎哟。");
  EXPECT_EQ(num(st, "submenu"), 1) << "the only item used: back on the tabs";
}

TEST(ItemsPage, CommentLinesReplaceEarlierOnesAndVanishWhenTheFightStarts) {
  Game g;
  // Two items, one for each use; the second use empties the list and returns the menu to the tabs.
  g.write("config/zorbo_config.ini", items_file({1, 1}));
  Script s;
  open_tab(s);
  s.tap("Z Right Right");
  const long first = s.tap("Z");  // Oberin eats: two lines
  // The target step reopens on Oberin's panel, 2, where it was left, so two Rights wrap through 0
  // to Wenda's panel, 1.
  s.tap("Z Right Right");
  const long second = s.tap("Z");  // Wenda eats: one line, the two earlier ones go
  s.wait(2);
  // This is six frames after the second use, by which time the two older lines must be gone.
  const long after = s.now();
  // One X already leaves the tabs for the top bar; the other two find nothing open. Without
  // reaching the top bar, Backspace would not start the fight.
  s.tap("X X X");
  const long fight = s.tap("Backspace");
  auto r = play(g, s, {first + 1, second + 1, after, fight});
  EXPECT_EQ(instances_of(r[first + 1], "MenuWriter").size(), 2u);
  auto lines = instances_of(r[after], "MenuWriter");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["fields"]["msg"].str(), "耶！真美味！");
  EXPECT_EQ(instances_of(r[fight], "MenuWriter").size(), 0u);
}

TEST(ItemsPage, TossingAsksFirstThenRemovesTheItem) {
  Game g;
  g.write("config/zorbo_config.ini", items_file({5, 7, 8}));
  Script s;
  open_tab(s, true);
  s.tap("Right");
  const long ask = s.tap("Z");
  // The first Z only asks (submenu 7); the item leaves the list on this second one. Tossing 7 out
  // of 5, 7, 8 leaves 5, 8, 0 with the cursor still on slot 1, which now holds 8.
  const long tossed = s.tap("Z");
  auto r = play(g, s, {ask + 1, tossed});
  EXPECT_EQ(num(r[ask + 1], "submenu"), 7);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(at(r[ask + 1], "faceaction", i), 7);
  EXPECT_EQ(num(r[tossed], "submenu"), 3);
  EXPECT_EQ(at(r[tossed], "item", 0), 5);
  EXPECT_EQ(at(r[tossed], "item", 1), 8);
  EXPECT_EQ(at(r[tossed], "item", 2), 0);
  EXPECT_EQ(controller(r[tossed])["throwitem"].num(), 7);
  EXPECT_EQ(at(r[tossed], "submenucoord", 2), 1);
}

TEST(ItemsPage, ReadingTheManualClosesTheMenuAndItComesBackSoTheFightCanStart) {
  Game g;
  g.write("config/zorbo_config.ini", items_file({4}));
  Script s;
  open_tab(s);
  s.tap("Z");
  const long read = s.tap("Z");
  // Leaves the band and panel time to slide out: closed is 14 frames after the confirm.
  s.wait(10);
  const long closed = s.now();
  pages(s, 1);
  const long last = s.now();
  const long fight = s.tap("Backspace");
  std::vector<long> frames = {read, closed, fight};
  // The frame in which the dialogue ends is not known beforehand, so the whole stretch is dumped
  // and searched.
  for (long f = closed; f <= last; ++f) frames.push_back(f);
  auto r = play(g, s, frames);
  EXPECT_EQ(num(r[read], "menuno"), -1);
  EXPECT_EQ(num(r[read], "interact"), 6);
  EXPECT_EQ(instances_of(r[read], "Dialoguer").size(), 1u);
  EXPECT_EQ(controller(r[closed])["drawchar"].num(), 0) << "the panels slid away";
  EXPECT_EQ(controller(r[closed])["tp"].num(), 0);
  EXPECT_EQ(at(r[closed], "item", 0), 4) << "the manual is not used up";
  long gone = -1;
  // Stopping before last keeps gone + 1 within the dumped frames, which the checks after the loop
  // read.
  for (long f = closed; f < last && gone < 0; ++f)
    if (instances_of(r[f], "Dialoguer").empty()) gone = f;
  ASSERT_GT(gone, 0) << "the dialogue ended";
  EXPECT_EQ(num(r[gone + 1], "interact"), 5) << "the menu is live again in the next frame";
  EXPECT_EQ(num(r[gone + 1], "menuno"), 0);
  EXPECT_EQ(num(r[gone + 1], "submenu"), 0);
  EXPECT_EQ(controller(r[gone + 1])["charcon"].num(), 1);
  EXPECT_EQ(flow::instance(r[fight], "SetupRoom")["fields"]["done"].num(), 2);
}

TEST(ItemsPage, TossingTheManualWithTheThirdHeroFollowsHisThreeBranches) {
  Game g;
  g.write("config/zorbo_config.ini", items_file({4, 4}));
  Script s;
  std::vector<long> tossed;
  for (int n = 0; n < 3; ++n) {
    // Each round finds the cursors back at their start, so the same keys open ITEMS, pick toss,
    // enter the grid and ask about slot 0.
    s.tap("Z Right Z Z");
    tossed.push_back(s.tap("Z"));
    s.wait(4);
    // The number of pages to read in the first, second and third dialogue.
    const int pages_of[3] = {6, 4, 1};
    pages(s, pages_of[n]);
  }
  const long fight = s.tap("Backspace");
  std::vector<long> frames = tossed;
  frames.push_back(fight);
  auto r = play(g, s, frames);
  // First toss: the long dialogue, and the manual back in the first empty slot.
  EXPECT_EQ(G(r[tossed[0]])["flag"]["207"].num(), 1);
  EXPECT_EQ(G(r[tossed[0]])["msg"][7].str(), "*(你得到了手册。^1）&*（再一次。)/%");
  // The toss empties slot 0, the other copy moves up into it, and the returned manual lands in
  // slot 1.
  EXPECT_EQ(at(r[tossed[0]], "item", 1), 4);
  EXPECT_EQ(num(r[tossed[0]], "interact"), 1);
  EXPECT_EQ(num(r[tossed[0]], "menuno"), -1);
  // Second: the sad dialogue, and this copy is gone.
  EXPECT_EQ(G(r[tossed[1]])["flag"]["207"].num(), 2);
  EXPECT_EQ(G(r[tossed[1]])["msg"][4].str(), "\\E6*下次我会做个更好的出来！/%");
  EXPECT_EQ(at(r[tossed[1]], "item", 0), 4);
  EXPECT_EQ(at(r[tossed[1]], "item", 1), 0);
  // Third: his face and three dots only.
  EXPECT_EQ(G(r[tossed[2]])["msg"][0].str(), "* …/%");
  EXPECT_EQ(num(r[tossed[2]], "fc"), 2);
  EXPECT_EQ(num(r[tossed[2]], "typer"), 31);
  EXPECT_EQ(at(r[tossed[2]], "item", 0), 0);
  EXPECT_EQ(flow::instance(r[fight], "SetupRoom")["fields"]["done"].num(), 2) << "the menu came back each time";
}

TEST(ItemsPage, WithoutTheThirdHeroATossedManualIsSimplyGone) {
  Game g;
  g.write("config/zorbo_config.ini", items_file({4}));
  Script s;
  // Left wraps from ITEMS to MODE, and solo is the page's first row. The wait covers the restart,
  // since keys tapped during it could be lost.
  s.tap("Left Z Z");  // MODE, solo on: the room starts again
  s.wait(20);
  s.tap("Z Right Z Z");
  const long tossed = s.tap("Z");
  auto r = play(g, s, {tossed});
  EXPECT_EQ(at(r[tossed], "item", 0), 0);
  // The flag is never written without the third hero, so its entry is absent rather than 0.
  EXPECT_TRUE(G(r[tossed])["flag"]["207"].is_null());
  EXPECT_EQ(testsupport::instances_of(r[tossed], "Dialoguer").size(), 0u);
  EXPECT_EQ(num(r[tossed], "interact"), 5);
  EXPECT_EQ(num(r[tossed], "submenu"), 1) << "the list is empty: back on the tabs";
}
