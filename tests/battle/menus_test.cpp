// The command menus end to end: the heroes choose in turn in a battle against the stand-in
// monster, whose acts are: 0 alone and free, 1 with the second hero for 30 TP, 2 with both
// for 300 TP. TP stands at 230 when the choosing starts (the turn's snapshot is 0).
#include <utility>

#include "tests/battle/battle_run.h"

namespace {

using namespace battle_test;

using Press = std::pair<long, const char*>;

// Presses each key at its frame and dumps the state after every press frame.
Dumps choose(Game& g, const std::string& room, const std::vector<Press>& presses) {
  std::string keys;
  std::vector<long> frames = {kController + 2};
  for (const auto& [f, key] : presses) {
    keys += std::to_string(f) + " tap " + key + "\n";
    frames.push_back(f);
  }
  return run_room(g, room, frames, keys);
}

double menu(const Json& s) { return gl(s, "bmenuno"); }
double turn(const Json& s) { return gl(s, "charturn"); }
// The cursor of a menu for a party slot.
double cursor(const Json& s, int m, int slot) { return s["global"]["bmenucoord"][m][slot].num(); }
std::vector<double> per_slot(const Json& s, const char* name) { return nums(s["global"][name]); }
// The number of items in each party slot's column.
std::vector<double> columns(const Json& s) {
  auto items = nums(one(s, "BattleController")["fields"]["tempitem"]);
  std::vector<double> n(3, 0);
  for (size_t c = 0; c < 3; ++c)
    for (size_t k = 0; k < 12; ++k) n[c] += items[13 * c + k] != 0;
  return n;
}

TEST(CommandMenus, ItemsDefendSpellsAndGoingBack) {
  Game g;
  Dumps d =
      choose(g, "fx_battle_menus",
             {{60, "Right"}, {63, "Right"},  {66, "Z"},  {67, "X"},     {69, "Right"}, {72, "Z"},     {75, "Z"},
              {78, "Left"},  {79, "Right"},  {82, "Z"},  {85, "Right"}, {88, "Z"},     {91, "Right"}, {94, "Left"},
              {97, "Down"},  {100, "Right"}, {103, "Z"}, {106, "X"},    {109, "X"},    {112, "X"},    {115, "X"}});
  // The first hero opens ITEM; the cancel one frame after the confirm is ignored.
  EXPECT_EQ(cursor(d[63], 0, 0), 2);
  EXPECT_EQ(menu(d[66]), 4);
  EXPECT_EQ(menu(d[67]), 4);
  EXPECT_EQ(one(d[66], "BattleController")["fields"]["tempitemnameb"][1].str(), "黑暗糖果");
  EXPECT_EQ(cursor(d[69], 4, 0), 1);
  EXPECT_EQ(menu(d[72]), 7);  // a one-hero item asks for its target
  // The used-up item leaves the column the next hero gets.
  const Json& item = d[75];
  EXPECT_EQ(turn(item), 1);
  EXPECT_EQ(per_slot(item, "charaction"), (std::vector<double>{4, 0, 0}));
  EXPECT_EQ(per_slot(item, "charspecial"), (std::vector<double>{201, 0, 0}));
  EXPECT_EQ(per_slot(item, "faceaction"), (std::vector<double>{3, 0, 0}));
  EXPECT_EQ(columns(item), (std::vector<double>{11, 11, 12}));
  EXPECT_EQ(gl(item, "temptension", 1), 230);
  // Left wraps from FIGHT to DEFEND; a right press in the next frame does not move.
  EXPECT_EQ(cursor(d[78], 0, 1), 4);
  EXPECT_EQ(cursor(d[79], 0, 1), 4);
  // DEFEND adds 40 TP up to the cap.
  EXPECT_EQ(gl(d[82], "tension"), 250);
  EXPECT_EQ(turn(d[82]), 2);
  EXPECT_EQ(gl(d[82], "charaction", 1), 10);
  // The third hero's spell grid: two spells toggle with right and left; down finds nothing.
  EXPECT_EQ(menu(d[88]), 2);
  EXPECT_EQ(gl(d[88], "tensionselect"), 40);
  EXPECT_EQ(cursor(d[91], 2, 2), 1);
  EXPECT_EQ(gl(d[91], "tensionselect"), 80);
  EXPECT_EQ(cursor(d[94], 2, 2), 0);
  EXPECT_EQ(cursor(d[97], 2, 2), 0);
  // The ally spell opens the hero list; cancel goes back to the grid with its cursor.
  EXPECT_EQ(menu(d[103]), 8);
  EXPECT_EQ(menu(d[106]), 2);
  EXPECT_EQ(cursor(d[106], 2, 2), 1);
  EXPECT_EQ(menu(d[109]), 0);
  EXPECT_EQ(gl(d[109], "tensionselect"), 0);
  // Back to the second hero: her DEFEND and its TP are undone.
  const Json& back1 = d[112];
  EXPECT_EQ(turn(back1), 1);
  EXPECT_EQ(gl(back1, "tension"), 230);
  EXPECT_EQ(per_slot(back1, "charaction"), (std::vector<double>{4, 0, 0}));
  EXPECT_EQ(columns(back1)[1], 11);
  // Back to the first hero: the turn's snapshot and the whole item list come back.
  const Json& back0 = d[115];
  EXPECT_EQ(turn(back0), 0);
  EXPECT_EQ(gl(back0, "tension"), 0);
  EXPECT_EQ(per_slot(back0, "charaction"), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(columns(back0)[0], 12);
  EXPECT_EQ(gl(back0, "myfight"), 0);
}

TEST(CommandMenus, ActFightSpareAndTheEndOfChoosing) {
  Game g;
  Dumps d = choose(g, "fx_battle_menus",
                   {{60, "Right"},
                    {63, "Z"},
                    {66, "Z"},
                    {69, "X"},
                    {72, "Z"},
                    {75, "Z"},
                    {78, "Down"},
                    {81, "Z"},
                    {84, "Up"},
                    {87, "Z"},
                    {90, "Z"},
                    {93, "Z"},
                    {96, "Left"},
                    {99, "Left"},
                    {102, "Z"},
                    {105, "Z"}});
  // The flavour line shows in the command row.
  EXPECT_TRUE(has(d[kController + 2], "Writer"));
  // The first hero's second command is ACT: the monster list, then its acts.
  EXPECT_EQ(menu(d[63]), 11);
  EXPECT_EQ(field(one(d[63], "StandInMonster"), "flash"), 1);
  EXPECT_EQ(menu(d[66]), 9);
  // Cancel in the act list goes straight back to the command row.
  EXPECT_EQ(menu(d[69]), 0);
  EXPECT_EQ(menu(d[75]), 9);
  // The act with both partners costs more than there is: no confirm.
  EXPECT_EQ(cursor(d[78], 9, 0), 2);
  EXPECT_EQ(gl(d[78], "tensionselect"), 300);
  EXPECT_EQ(menu(d[81]), 9);
  EXPECT_EQ(gl(d[84], "tensionselect"), 0);
  const Json& act = d[87];
  EXPECT_EQ(turn(act), 1);
  EXPECT_EQ(per_slot(act, "acting"), (std::vector<double>{1, 0, 0}));
  EXPECT_EQ(per_slot(act, "charaction"), (std::vector<double>{9, 0, 0}));
  EXPECT_EQ(per_slot(act, "faceaction"), (std::vector<double>{6, 0, 0}));
  EXPECT_EQ(field(one(act, "StandInMonster"), "acting"), 1);
  // The second hero fights the monster in slot 0.
  EXPECT_EQ(menu(d[90]), 1);
  EXPECT_EQ(turn(d[93]), 2);
  EXPECT_EQ(gl(d[93], "charaction", 1), 1);
  EXPECT_EQ(gl(d[93], "faceaction", 1), 1);
  EXPECT_EQ(gl(d[93], "chartarget", 1), 0);
  // The third hero spares; the last choice ends the choosing and the act is answered next.
  EXPECT_EQ(cursor(d[99], 0, 2), 3);
  EXPECT_EQ(menu(d[102]), 12);
  const Json& end = d[105];
  EXPECT_EQ(per_slot(end, "charaction"), (std::vector<double>{9, 1, 2}));
  EXPECT_EQ(per_slot(end, "charspecial"), (std::vector<double>{0, 0, 100}));
  EXPECT_EQ(per_slot(end, "faceaction"), (std::vector<double>{6, 1, 10}));
  EXPECT_EQ(turn(end), 3);
  EXPECT_EQ(gl(end, "myfight"), 3);
  EXPECT_FALSE(has(end, "Writer"));
}

TEST(CommandMenus, DownedPartnerBlocksHerActAndIsPassedOver) {
  Game g;
  Dumps d = choose(g, "fx_battle_menus_down",
                   {{60, "Right"}, {63, "Z"}, {66, "Z"}, {69, "Right"}, {72, "Z"}, {75, "Left"}, {78, "Z"}});
  EXPECT_EQ(cursor(d[69], 9, 0), 1);
  EXPECT_EQ(gl(d[69], "tensionselect"), 30);
  EXPECT_EQ(menu(d[72]), 9);  // her act cannot be pressed while she is down
  EXPECT_EQ(gl(d[72], "tension"), 230);
  // The lone act passes the choice over the downed hero to the third.
  EXPECT_EQ(cursor(d[75], 9, 0), 0);
  EXPECT_EQ(turn(d[78]), 2);
  EXPECT_EQ(gl(d[78], "temptension", 2), 230);
}

}  // namespace
