// The EQUIP page end to end: key repeat and scrolling in the lists, swaps in place, the empty
// entry's permissions, the shared armor cursor and the previews' colours.
#include <gtest/gtest.h>

#include "tests/party_menu/menu_run.h"
#include "tests/support/picture.h"

using namespace menu;
using testsupport::instances_of;

namespace {
// EQUIP, then the hero `hero_moves` to the right, then slot `slot`.
void open_list(Script& s, int hero_moves, int slot) {
  s.tap("Right Z");
  for (int i = 0; i < hero_moves; ++i) s.tap("Right");
  s.tap("Z");
  for (int i = 0; i < slot; ++i) s.tap("Down");
  s.tap("Z");
}
std::string comment(const Json& st) {
  auto lines = instances_of(st, "MenuWriter");
  return lines.empty() ? "(none)" : lines.back()["fields"]["msg"].str();
}
}  // namespace

TEST(EquipPage, HeldDownRepeatsOnFramesOneEightTenAndScrollsToTheLastPage) {
  Game g;
  Script s;
  open_list(s, 0, 0);
  const long t0 = s.now();
  s.hold("Down", 30);
  std::vector<long> frames;
  for (long f = t0; f < t0 + 30; ++f) frames.push_back(f);
  auto r = play(g, s, frames);
  // Held frame k is frame t0 + k - 1.
  const long moves[] = {1, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26};
  double cursor = 0;
  size_t next = 0;
  for (long k = 1; k <= 30; ++k) {
    if (next < std::size(moves) && moves[next] == k) cursor += 1, ++next;
    const Json& st = r[t0 + k - 1];
    EXPECT_EQ(at(st, "submenucoord", 12), cursor) << "held frame " << k;
    EXPECT_EQ(controller(st)["pagemax"][0].num(), std::max(0.0, cursor - 5)) << "held frame " << k;
  }
}

TEST(EquipPage, SwapsInPlaceRefusesWhatAHeroMayNotTakeAndKeepsTheArmorCursorsTogether) {
  Game g;
  Script s;
  open_list(s, 0, 0);
  // A list's confirm holds the next confirm back for 5 frames.
  const long sword = s.tap("Z");  // Tarn takes the sword in entry 0
  s.wait(4);
  s.tap("Z Down");
  const long axe = s.tap("Z");  // the axe in entry 1 is not Tarn's
  s.wait(4);
  s.tap("X X");                  // back to the hero step
  s.tap("Right Z Down Z");       // Wenda, first armor
  const long worn = s.tap("Z");  // she puts on the armor in entry 0
  s.wait(4);
  s.tap("Z");
  const long bare = s.tap("Z");  // entry 0 is empty now: she refuses to take it off
  s.wait(4);
  s.tap("Down Down Down");
  const long moved = s.tap("X");  // the armor cursor (3) is copied to the other list
  auto r = play(g, s, {sword, axe, worn, bare, moved});
  EXPECT_EQ(at(r[sword], "charweapon", 1), 5);
  EXPECT_EQ(at(r[sword], "weapon", 0), 0) << "the worn nothing goes into the entry";
  EXPECT_EQ(at(r[sword], "weapon", 1), 6);
  EXPECT_EQ(num(r[sword], "submenu"), 11);
  EXPECT_EQ(comment(r[sword]), " ") << "hero 1's blank comment still clears the lines";
  EXPECT_EQ(num(r[axe], "submenu"), 12);
  EXPECT_EQ(at(r[axe], "charweapon", 1), 5);
  EXPECT_EQ(at(r[worn], "chararmor1", 2), 1);
  EXPECT_EQ(at(r[worn], "armor", 0), 0);
  EXPECT_EQ(comment(r[worn]), "… 总比没有好。");
  EXPECT_EQ(at(r[bare], "chararmor1", 2), 1);
  EXPECT_EQ(num(r[bare], "submenu"), 13);
  EXPECT_EQ(comment(r[bare]), "喂，手拿开！");
  EXPECT_EQ(num(r[moved], "submenu"), 11);
  EXPECT_EQ(at(r[moved], "submenucoord", 13), 3);
  EXPECT_EQ(at(r[moved], "submenucoord", 14), 3);
}

TEST(EquipPage, TheThirdHeroCanTakeAnArmorOffIntoAnEmptyEntry) {
  Game g;
  Script s;
  open_list(s, 2, 1);
  s.tap("Z");  // Oberin puts on entry 0
  s.wait(4);
  s.tap("Z");                   // the first armor slot again
  const long off = s.tap("Z");  // entry 0, now empty: the armor goes back
  auto r = play(g, s, {off});
  EXPECT_EQ(at(r[off], "chararmor1", 3), 0);
  EXPECT_EQ(at(r[off], "armor", 0), 1);
}

TEST(EquipPage, PreviewShowsTheNewAttackAndItsChangeInYellow) {
  Game g;
  Script s;
  open_list(s, 0, 0);
  const long shown = s.now() + 2;
  g.keys(flow::fast_keys() + s.text());
  auto run = g.run({"--frames", std::to_string(shown + 1), "--seed", "7", "--shot",
                    std::to_string(shown) + ":" + g.path("preview.png")});
  ASSERT_EQ(run.status, 0);
  testsupport::Picture p;
  ASSERT_TRUE(p.load(g.path("preview.png")));
  auto yellow = [&](int x, int y) { return p.r(x, y) == 255 && p.g(x, y) == 255 && p.b(x, y) == 0; };
  auto white = [&](int x, int y) { return p.white(x, y); };
  // The sword gives +2: the attack row reads "12 (2)" in yellow; defence and magic stay white.
  EXPECT_GT(p.count(170, 226, 280, 250, yellow), 40);
  EXPECT_EQ(p.count(170, 256, 280, 300, yellow), 0);
  EXPECT_GT(p.count(170, 256, 280, 300, white), 40);
}

TEST(EquipPage, TheSecondArmorListShowsItsOwnCursor) {
  Game g;
  Script s;
  open_list(s, 0, 2);
  s.tap("Down Down");
  const long shown = s.now() + 2;
  g.keys(flow::fast_keys() + s.text());
  auto run = g.run({"--frames", std::to_string(shown + 1), "--seed", "7", "--shot",
                    std::to_string(shown) + ":" + g.path("armor2.png")});
  ASSERT_EQ(run.status, 0);
  testsupport::Picture p;
  ASSERT_TRUE(p.load(g.path("armor2.png")));
  auto red = [&](int x, int y) { return p.r(x, y) > 200 && p.g(x, y) < 60 && p.b(x, y) < 60; };
  auto heart_in_row = [&](int row) { return p.count(310, 233 + 27 * row, 338, 253 + 27 * row, red); };
  EXPECT_EQ(heart_in_row(0), 0);
  EXPECT_GT(heart_in_row(2), 20) << "the heart stands before entry 2";
  // The scroll bar's square of the cursor's entry is the large one.
  auto lit = [&](int i) {
    return p.count(574, 236 + 10 * i, 587, 245 + 10 * i, [&](int x, int y) { return p.white(x, y); });
  };
  EXPECT_GT(lit(2), lit(0));
}
