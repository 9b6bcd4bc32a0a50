/*
 * Checks the lookups for spells, items, key items, weapons and armor, and the lists built on them.
 * A lookup by id writes one record into the caller's CatalogueFields; the _all and _mine calls
 * fill whole tables from the ids held in the globals. Assigning an id by hand leaves those tables
 * stale until they are rebuilt, while itemshift, itemget, weaponget and armorget refresh them as
 * well. Unknown ids differ by kind: spell, item and key item lookups reset the record, gear
 * lookups keep the previous one. Carried lists have slots 0 to 11 and a stop entry at 12.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/catalogue/gear.h"
#include "core/catalogue/items.h"
#include "core/catalogue/spells.h"
#include "core/globals.h"
#include "core/lists.h"

namespace {

using core::g;

// Ids no catalogue holds, including ones a hand-edited file could give.
const double kOddIds[] = {-1,
                          0.5,
                          3.5,
                          16,
                          94,
                          100,
                          1e300,
                          -1e300,
                          std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity()};

// gtest builds a new fixture object for each test, so each starts with its own self. Loops that
// call SetUp again reset only the globals: self keeps the last row's answers and must be cleared
// by hand where that matters.
class Catalogue : public ::testing::Test {
 protected:
  void SetUp() override { core::reset_globals(); }
  core::CatalogueFields self;
};

struct SpellCase {
  double id;
  const char *name, *descb, *desc;
  double target, cost, usable;
};

TEST_F(Catalogue, EverySpell) {
  const SpellCase spells[] = {
      {0, " ", "无", " ", 0, -1, 0},
      {1, "粗暴剑法", "粗暴属性#伤害#", "对单个敌人造成中等粗暴属性伤害。#同时取决于攻击值与魔力值。", 2, 125, 0},
      {2, "治疗祷言", "治愈#队友", "天堂之光为一位队友#回复少量HP。取决于魔力值。", 1, 80, 1},
      {3, "安抚", "饶恕#疲惫的敌人", "催眠疲惫的敌人来【饶恕】他们。", 2, 40, 0},
      {4, "粗暴碎击", "粗暴属性#伤害#", "对单个敌人造成中等粗暴属性伤害。#同时取决于攻击值与魔力值。", 2, 125, 0},
      {5, "朱红碎击", "朱红属性#伤害#", " ", 2, 0, 0},
      {6, "双重治疗", "全体治愈#30 HP", " ", 0, 0, 0},
      {7, "行动", "使用#行动", "可以做各种各样的事。#这不是魔法。", 0, 0, 0},
      {95, "TNT", "给予#TNT", "参考至Stonewright（石匠纪）。#造成相当大的伤害。", 2, 150, 0},
      {96, "扔", "扔#Oberin", "让Wenda向敌人扔Oberin。#造成中等程度的伤害。", 2, 75, 0},
      {97, "狗", "召唤#狗", "召唤一只白博美犬。#造成中等程度的伤害。", 2, 100, 0},
      {98, "锤子", "伤害#不定", "和那个铁锤小子没什么关系。#有非常广泛的破坏范围。", 2, 100, 0},
      {99, "枪", "射击#敌人", "使用真枪射击敌人。#代价高昂，但会造成成吨的伤害。", 2, 175, 0},
  };
  for (const SpellCase& c : spells) {
    core::spellinfo(self, c.id);
    EXPECT_EQ(self.spellname, c.name) << c.id;
    EXPECT_EQ(self.spellnameb, c.name) << c.id;
    EXPECT_EQ(self.spelldescb, c.descb) << c.id;
    EXPECT_EQ(self.spelldesc, c.desc) << c.id;
    EXPECT_EQ(self.spelltarget, c.target) << c.id;
    EXPECT_EQ(self.cost, c.cost) << c.id;
    EXPECT_EQ(self.spellusable, c.usable) << c.id;
  }
}

TEST_F(Catalogue, UnknownSpellGivesTheStartingAnswer) {
  // 8 lies just above the known ids 0 to 7 and 94 just below 95 to 99, so both edges of the gap
  // are tried. 0.5 must not be rounded to a neighbour.
  for (double id : {8.0, 94.0, 0.5, -1.0, 1e300}) {
    // Loads a real spell first, so leftovers from it would show. The starting answer is not spell
    // 0 either: its target is 1 instead of 0, and its short description is blank instead of 无.
    core::spellinfo(self, 1);
    core::spellinfo(self, id);
    EXPECT_EQ(self.spellname, " ");
    EXPECT_EQ(self.spellnameb, " ");
    EXPECT_EQ(self.spelldescb, " ");
    EXPECT_EQ(self.spelldesc, " ");
    EXPECT_EQ(self.spelltarget, 1);
    EXPECT_EQ(self.cost, -1);
    EXPECT_EQ(self.spellusable, 0);
  }
}

TEST_F(Catalogue, SpellFourIsCheaperWhileTheSecondHeroHoldsWeaponSeven) {
  struct Case {
    int hero;
    double weapon, cost;
  };
  // The discount needs both halves, index 2 and weapon 7; the other rows break one of them and
  // stay at 125.
  const Case cases[] = {{2, 7, 100}, {2, 6, 125}, {1, 7, 125}, {3, 7, 125}, {2, 0, 125}};
  for (const Case& c : cases) {
    SetUp();
    g().charweapon[c.hero] = c.weapon;
    core::spellinfo(self, 4);
    EXPECT_EQ(self.cost, c.cost) << "hero " << c.hero << " weapon " << c.weapon;
    core::spellinfo(self, 1);  // the same text and cost, but no weapon rule
    EXPECT_EQ(self.cost, 125);
  }
  // The global table follows the weapon only when it is built again.
  SetUp();
  // The spell sits in list 3, yet its cost follows charweapon[2]: the rule looks at the second
  // hero's weapon, not at whose list holds the spell.
  g().spell[3][5] = 4;
  core::spellinfo_all(self);
  EXPECT_EQ(g().spellcost[3][5], 125);
  g().charweapon[2] = 7;
  // Equipping by plain assignment touches no table, so the old 125 stands until spellinfo_all runs
  // again. Code that changes this weapon has to make that call.
  EXPECT_EQ(g().spellcost[3][5], 125);
  core::spellinfo_all(self);
  EXPECT_EQ(g().spellcost[3][5], 100);
}

TEST_F(Catalogue, SpellTablesFollowTheKnownSpells) {
  g().spell[1][0] = 7;
  g().spell[3][11] = 99;
  g().spell[2][4] = 42;  // unknown
  core::spellinfo_all(self);
  EXPECT_EQ(g().spellname[1][0], "行动");
  EXPECT_EQ(g().spelltarget[1][0], 0);
  EXPECT_EQ(g().spellnameb[3][11], "枪");
  EXPECT_EQ(g().spellcost[3][11], 175);
  EXPECT_EQ(g().spelldesc[3][11], "使用真枪射击敌人。#代价高昂，但会造成成吨的伤害。");
  EXPECT_EQ(g().spelldescb[3][11], "射击#敌人");
  EXPECT_EQ(g().spellname[2][4], " ");
  // Id 42 gets the starting answer with target 1, while an empty slot gets spell 0 with target 0.
  // Both cost -1, so the cost alone cannot tell them apart.
  EXPECT_EQ(g().spelltarget[2][4], 1);
  EXPECT_EQ(g().spellcost[2][4], -1);
  EXPECT_EQ(g().spelldescb[0][0], "无");  // empty slots hold spell 0
  EXPECT_EQ(g().spellcost[0][0], -1);
  EXPECT_EQ(g().spelltarget[0][0], 0);
  g().spell[2][2] = 2;
  core::spellinfo_all(self);
  EXPECT_EQ(g().spellusable[2][2], 1);
}

TEST_F(Catalogue, IdsCompareWithTheGameTolerance) {
  const double near = 1e-12;  // what a sum of fractions leaves of a whole number
  // 7 + 1e-12 is a different double from 7, so a plain == would miss the weapon and leave the cost
  // at 125.
  g().charweapon[2] = 7 + near;
  core::spellinfo(self, 4 - near);
  EXPECT_EQ(self.spellname, "粗暴碎击");
  EXPECT_EQ(self.cost, 100);
  core::iteminfo(self, 6 + near);
  EXPECT_EQ(self.itemnameb, "顶尖蛋糕");
  core::weaponinfo(self, 10 - near);
  EXPECT_EQ(self.weaponnametemp, "精致围巾");
  EXPECT_EQ(core::weaponcheck_inventory(7), 1);
  // Slot 1 holds 1e-12 rather than 0. The search for a free slot allows the same tolerance, so 9
  // lands there and not in slot 2.
  g().weapon = {5, near, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  core::weaponget(self, 9);
  EXPECT_EQ(g().weapon[1], 9);  // a slot holding next to nothing is empty
}

struct ItemCase {
  double id;
  const char *name, *descb;
  // consumed is compared with the record's usable field. It is independent of target: item 4 has
  // target 2 but 0 here, while item 6 has target 2 and 1.
  double target, consumed;
  const char* desc;
};

TEST_F(Catalogue, EveryItem) {
  const ItemCase items[] = {
      {0, " ", "---", 0, 0, "---"},
      {1, "黑暗糖果", "治愈#40HP", 1, 1, "治愈40HP。一颗红黑相间的星星，#口感像棉花糖。"},
      {2, "复活薄荷", "治愈#倒下的#同伴", 1, 1, "将倒下的同伴治愈至满血。#一颗薄荷味的绿色水晶。"},
      {3, "发光碎片", "在#商店#卖掉", 0, 0, "闪烁着点点微光的碎片。#用途未知。"},
      {4, "手册", "在战斗外#阅读", 2, 0, "由奥贝林自制的写有#各种提示与技巧的书本。"},
      {5, "坏掉的蛋糕", "治愈#20HP", 1, 1, "尽管它残缺不全，却翻腾着力量。#一位工匠大师可以修好它。"},
      {6, "顶尖蛋糕", "治愈#全员#160HP", 2, 1, "能让你舌头旋转打结的蛋糕！#治愈全员160HP。"},
      {7, "旋转蛋糕", "治愈#全员#80HP", 2, 1, "陀螺形状的糕点。#治愈全员80HP。"},
      {8, "黑暗汉堡", "治愈#70HP", 1, 1, "神秘的黑色汉堡，材料是…#等等，这只是烤焦了而已！ +70HP"},
      {9, "Tambor饼干", "治愈#50HP", 1, 1, "一块形状像坦博的脸的饼干。#也许它不是饼干。治愈5HP？"},
      {10, "巨大沙拉", "治愈#4HP", 1, 1, "份量巨大的沙拉…不过只放了#生菜，所以一文不值。 +4HP"},
      {11, "梅花三明治", "治愈#全员#30HP", 2, 1, "能够一分为三的三明治。#治愈全员30HP。"},
      {12, "红心甜甜圈", "治愈量#不定", 1, 1, "这可是心哦？！填满了一坨坨#粘乎乎的红色果酱 +？？HP"},
      {13, "方钻巧克力", "治愈量#不定", 1, 1, "它很小，但有些人#非常喜欢它。+？？HP"},
      {14, "赞明治", "治愈#所有HP", 1, 1, "味道完美无瑕。#治愈500HP。"},
      {15, "佩格油面酱", "治愈#50 HP", 1, 1, "散发着美妙味道的黑色油面酱。#而且…混有蠕虫。+50HP"},
  };
  for (const ItemCase& c : items) {
    core::iteminfo(self, c.id);
    EXPECT_EQ(self.itemnameb, c.name) << c.id;
    EXPECT_EQ(self.itemdescb, c.descb) << c.id;
    EXPECT_EQ(self.itemtarget, c.target) << c.id;
    EXPECT_EQ(self.usable, c.consumed) << c.id;
    // itemnamelist is given the slot and the id, while itemdesc reads the ids from the item list,
    // which is why item[5] has to be set before it runs.
    core::itemnamelist(3, c.id);
    EXPECT_EQ(g().itemname[3], c.name) << c.id;
    g().item[5] = c.id;
    core::itemdesc(self);
    EXPECT_EQ(self.itemdesc[5], c.desc) << c.id;
  }
}

TEST_F(Catalogue, UnknownItemsResetTheRecordButKeepNamesAndDescriptions) {
  // Puts item 8 into slot 0 of both the name list and the descriptions, so the unknown ids below
  // have something to leave in place.
  g().item = {8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  core::itemname_all();
  core::itemdesc(self);
  for (double id : kOddIds) {
    core::iteminfo(self, 1);
    core::iteminfo(self, id);
    EXPECT_EQ(self.itemnameb, " ");
    EXPECT_EQ(self.itemdescb, " ");
    EXPECT_EQ(self.itemtarget, 0);
    EXPECT_EQ(self.usable, 0);
    g().item[0] = id;
    core::itemnamelist(0, id);
    core::itemdesc(self);
    EXPECT_EQ(g().itemname[0], "黑暗汉堡");
    EXPECT_EQ(self.itemdesc[0], "神秘的黑色汉堡，材料是…#等等，这只是烤焦了而已！ +70HP");
    core::iteminfo_all(self);
    // itemnameb is blanked for the same slot whose itemname still reads as item 8, so the two name
    // tables can disagree after an unknown id.
    EXPECT_EQ(g().itemnameb[0], " ");
    EXPECT_EQ(g().itemusable[0], 0);
  }
  // Index 12 belongs to the stop entry and is already out of range for names. NaN and the huge
  // values have to be refused before the slot becomes an integer index, since converting them is
  // undefined in C++.
  auto names = g().itemname;
  for (double slot : {-1.0, 12.0, 1e300, -1e300, std::numeric_limits<double>::quiet_NaN()})
    core::itemnamelist(slot, 1);  // no slot to write: nothing happens
  EXPECT_EQ(g().itemname, names);
}

TEST_F(Catalogue, ItemTablesFollowTheList) {
  g().item = {1, 4, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  core::iteminfo_all(self);
  EXPECT_EQ(g().itemnameb[0], "黑暗糖果");
  EXPECT_EQ(g().itemdescb[1], "在战斗外#阅读");
  EXPECT_EQ(g().itemusable[1], 0);
  EXPECT_EQ(g().itemusable[2], 1);
  EXPECT_EQ(g().itemnameb[3], " ");
  EXPECT_EQ(g().itemdescb[3], "---");
}

TEST_F(Catalogue, ItemShift) {
  using List = core::List;
  struct Case {
    List before;
    double k, id;
    List after;
  };
  // Entries after k move down one place and id ends up in both 11 and 12. With k 0 and id 7, {1,
  // 2, 3, 0, ...} becomes {2, 3, 0, ..., 7, 7}. An old 999 at 12 is replaced by id and does not
  // slide into slot 11, as the third row shows.
  const Case cases[] = {
      {{1, 1, 8, 8, 8, 8, 6, 2, 15, 15, 15, 11, 0}, 0, 0, {1, 8, 8, 8, 8, 6, 2, 15, 15, 15, 11, 0, 0}},
      {{1, 1, 8, 8, 8, 8, 6, 2, 15, 15, 15, 11, 0}, 11, 0, {1, 1, 8, 8, 8, 8, 6, 2, 15, 15, 15, 0, 0}},
      {{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999}, 1, 0, {1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 7, {2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 7}},
      // A slot outside the list moves nothing.
      {{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 12, 0, {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1, 0, {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SetUp();
    g().item = c.before;
    core::itemshift(self, c.k, c.id);
    EXPECT_EQ(g().item, c.after) << "k " << c.k;
  }
  // The tables and the name list follow the new list.
  SetUp();
  g().item = {1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // Removing slot 0 brings item 4 down from slot 1, so both name tables must show it at 0 and slot
  // 1 must go blank.
  core::itemshift(self, 0, 0);
  EXPECT_EQ(g().itemnameb[0], "手册");
  EXPECT_EQ(g().itemname[0], "手册");
  EXPECT_EQ(g().itemnameb[1], " ");
}

TEST_F(Catalogue, ItemGet) {
  using List = core::List;
  struct Case {
    List before;
    double id;
    List after;
    double noroom;
  };
  // The item takes the first empty slot, and 999 is written at 12 in every row, even when the list
  // is full. The full row drops item 4 and sets noroom to 1. The last row shows that the id is not
  // checked: the unknown 99 is stored as it is.
  const Case cases[] = {
      {{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 4, {1, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999}, 0},
      {{1, 2, 3, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0}, 4, {1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0, 999}, 0},  // fills a hole
      {{1, 1, 8, 8, 8, 8, 6, 2, 15, 15, 15, 11, 0}, 4, {1, 1, 8, 8, 8, 8, 6, 2, 15, 15, 15, 11, 999}, 1},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 99, {99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999}, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    // SetUp does not touch self, so without this the 1 from the full row could carry over into the
    // next one.
    self.noroom = 0;
    g().item = c.before;
    core::itemget(self, c.id);
    EXPECT_EQ(g().item, c.after);
    EXPECT_EQ(self.noroom, c.noroom);
  }
  SetUp();
  g().item = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  core::itemget(self, 2);
  EXPECT_EQ(g().itemnameb[1], "复活薄荷");  // the tables follow
}

struct KeyItemCase {
  double id;
  const char *name, *desc;
  double usable;
};

TEST_F(Catalogue, EveryKeyItem) {
  const KeyItemCase keyitems[] = {
      {0, " ", "---", 0},
      {1, "手机", "可以用来打电话。", 1},
      {2, "蛋", "不是很重要，也不是不重要。", 1},
      {3, "坏掉的蛋糕", "尽管它残缺不全，却翻腾着力量。#一位工匠大师可以修好它。", 0},
      {4, "钥匙碎片A", "一把钥匙的上部。#一名工匠可以把三部分拼回原样。", 0},
      {5, "大门钥匙", "用来开启神秘牢房的钥匙。#散发出异样的感觉。", 0},
      {6, "钥匙碎片B", "一把钥匙的中部。#一名工匠可以把三部分拼回原样。", 0},
      {7, "钥匙碎片C", "一把钥匙的下部。#一名工匠可以把三部分拼回原样。", 0},
  };
  for (const KeyItemCase& c : keyitems) {
    core::keyiteminfo(self, c.id);
    EXPECT_EQ(self.tempkeyitemname, c.name) << c.id;
    EXPECT_EQ(self.tempkeyitemdesc, c.desc) << c.id;
    EXPECT_EQ(self.tempkeyitemusable, c.usable) << c.id;
  }
  // Key item 1 fills the record first. An unknown id must then give the same answer as id 0, with
  // a blank name and dashes for the description.
  for (double id : kOddIds) {
    core::keyiteminfo(self, 1);
    core::keyiteminfo(self, id);
    EXPECT_EQ(self.tempkeyitemname, " ");
    EXPECT_EQ(self.tempkeyitemdesc, "---");
    EXPECT_EQ(self.tempkeyitemusable, 0);
  }
  g().keyitem = {1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  core::keyiteminfo_all(self);
  // The key item tables live in self, not in the globals like the item tables, so a caller has to
  // fill its own copy before reading it.
  EXPECT_EQ(self.keyitemname[0], "手机");
  EXPECT_EQ(self.keyitemusable[0], 1);
  EXPECT_EQ(self.keyitemdesc[1], "用来开启神秘牢房的钥匙。#散发出异样的感觉。");
  EXPECT_EQ(self.keyitemname[2], " ");
  EXPECT_EQ(self.keyitemdesc[2], "---");
}

// One row type serves both gear tables. The initializers are positional: four texts, five stats
// from at to grazesize, three equip flags, the icon, then the ability text and its icon. A value
// left out in the middle would shift all that follow.
struct GearCase {
  double id;
  const char *name, *desc, *msg2, *msg3;
  double at, df, mag, grazeamt, grazesize, char1, char2, char3, icon;
  const char* ability;
  double abilityicon;
};

// Ids run from 0 to 10 without a gap. Weapon 2 has all three equip flags at 0, so its record
// allows no hero, while weapon 4 allows all three.
const GearCase kWeapons[] = {
    {0, " ", " ", " ", " ", 0, 0, 0, 0, 0, 0, 0, 0, 0, " ", 0},
    {1, "木剑", "一柄有着碳强化核心的#练习用木剑。", "这什么玩意？！筷子吗？", "那是你的，塔恩…", 0, 0, 0, 0, 0, 1, 0,
     0, 1, " ", 0},
    {2, "鬃斧", "使用幼龙鬃毛#铸造的初学者斧头。", "这配不上我。", "嗯…有点太大了。", 0, 0, 0, 0, 0, 0, 0, 0, 2, " ",
     0},
    {3, "红围巾", "使用轻质魔法纤维#制造的普通围巾。", "不，这个…没门。", "好舒服！塔恩，你摸摸看！", 0, 0, 0, 0, 0, 0,
     0, 1, 3, " ", 0},
    {4, "大家武器", "大家都能接受的武器。", "嗯…好吧。", "趁手！", 12, 6, 8, 0, 0, 1, 1, 1, 0, " ", 0},
    {5, "骇人的剑", "柄是蝙蝠形状的#橙黑相间的剑", "啧，太小了！", "噢，这太可怕了！", 2, 0, 0, 0, 0, 1, 0, 0, 1,
     "恐怖度上升", 7},
    {6, "勇气之斧", "一把来自方块战士的闪光斧头。#英雄适用。", "你非塞给我的话，那好吧。", "它有点太重了…", 2, 0, 0, 0,
     0, 0, 1, 0, 2, "胆量上升", 7},
    {7, "恶魔飞刀", "装饰着骷髅的斧镰。#减少粗暴碎击10点消耗", "让游戏开始吧！", "这也太，唔，邪恶了。", 5, 0, 4, 0, 0,
     0, 1, 0, 2, "碎击TP减少", 6},
    {8, "三叶草", "刻着四叶草纹章的覆苔刺剑。#提高金钱获取量5%。", "这破玩意？不要！", "跟我的绿色不搭…", 4, 0, 0, 0, 0,
     1, 0, 0, 1, "金钱获取量提高", 7},
    {9, "劈巾", "一条结实的围巾#像匕首一样劈开敌人的身体。", "疼！这一点都不舒服！", "感觉有点扎人…很好！", 2, 0, 0, 0,
     0, 0, 0, 1, 3, " ", 0},
    {10, "精致围巾", "精致的围巾能提升治愈效果#但没有攻击性", "这是用桌布做的！", "我会保护大家的！", 0, 0, 2, 0, 0, 0,
     0, 1, 3, "毛绒度提升", 7},
};

// Ids run from 0 to 7. Armors 3 and 4 share their messages and leave hero 2 out. Armor 3 is the
// only piece in either table with a grazesize, 20, which makes it the one to use when testing that
// bonus.
const GearCase kArmors[] = {
    {0, " ", " ", "喂，手拿开！", " ", 0, 0, 0, 0, 0, 1, 0, 1, 0, " ", 0},
    {1, "琥珀卡片", "一块黏在你身上的正方形#护符，增加防御力。", "… 总比没有好。", "这玩意好粘啊，塔恩…", 0, 1, 0, 0, 0,
     1, 1, 1, 4, " ", 0},
    {2, "骰子手链", "串着很多方块的手链，#刻在上面的符号不尽相同。", "…好吧。", "上面写着“友情！”", 0, 2, 0, 0, 0, 1, 1,
     1, 4, " ", 0},
    {3, "粉色蝴蝶结", "一个可爱的粉色蝴蝶结，能够提高#射程，增加张力。", "不要。我又不是一年级了。",
     "嗯…我-我看上去可爱吗…？", 0, 1, 0, 0, 20, 1, 0, 1, 4, "TP距离", 7},
    {4, "白色蝴蝶结", "一只皱巴巴的蝴蝶结，#能少量提高你的防御。", "不要。我又不是一年级了。",
     "嗯…我-我看上去可爱吗…？", 0, 2, 0, 0, 0, 1, 0, 1, 4, "可爱度", 7},
    {5, "铁制镣铐", "铁锭能提高你的#攻击与防御的镣铐。", "(啧，居然还挺酷的…)", "*叮叮当当* 哈哈！", 1, 2, 0, 0, 0, 1,
     1, 1, 4, " ", 0},
    {6, "鼠币", "一枚金币，刻着某个曾经强盛一时的#老鼠巫师的头像。", "这家伙…有些面熟？", "吱！ 治疗能力提高！", 0, 0,
     2, 0, 0, 1, 1, 1, 4, " ", 0},
    {7, "佐博的尾巴", "一条J型的尾巴，能够给你恶魔能量。", "我打算哪天自己也长一条。", "我可是好恶魔，知道吗？", 2, 2,
     2, 0, 0, 1, 1, 1, 4, " ", 0},
};

TEST_F(Catalogue, EveryWeapon) {
  for (const GearCase& c : kWeapons) {
    // The fields ending in temp are one scratch record that the next known id overwrites, so a
    // caller must copy what it wants to keep.
    core::weaponinfo(self, c.id);
    EXPECT_EQ(self.weaponnametemp, c.name) << c.id;
    EXPECT_EQ(self.weapondesctemp, c.desc) << c.id;
    EXPECT_EQ(self.wmessage2temp, c.msg2) << c.id;
    EXPECT_EQ(self.wmessage3temp, c.msg3) << c.id;
    EXPECT_EQ(self.weaponattemp, c.at) << c.id;
    EXPECT_EQ(self.weapondftemp, c.df) << c.id;
    EXPECT_EQ(self.weaponmagtemp, c.mag) << c.id;
    EXPECT_EQ(self.weapongrazeamttemp, c.grazeamt) << c.id;
    EXPECT_EQ(self.weapongrazesizetemp, c.grazesize) << c.id;
    EXPECT_EQ(self.weaponchar1temp, c.char1) << c.id;
    EXPECT_EQ(self.weaponchar2temp, c.char2) << c.id;
    EXPECT_EQ(self.weaponchar3temp, c.char3) << c.id;
    EXPECT_EQ(self.weaponicontemp, c.icon) << c.id;
    EXPECT_EQ(self.weaponabilitytemp, c.ability) << c.id;
    EXPECT_EQ(self.weaponabilityicontemp, c.abilityicon) << c.id;
  }
}

TEST_F(Catalogue, EveryArmor) {
  for (const GearCase& c : kArmors) {
    core::armorinfo(self, c.id);
    EXPECT_EQ(self.armornametemp, c.name) << c.id;
    EXPECT_EQ(self.armordesctemp, c.desc) << c.id;
    EXPECT_EQ(self.amessage2temp, c.msg2) << c.id;
    EXPECT_EQ(self.amessage3temp, c.msg3) << c.id;
    EXPECT_EQ(self.armorattemp, c.at) << c.id;
    EXPECT_EQ(self.armordftemp, c.df) << c.id;
    EXPECT_EQ(self.armormagtemp, c.mag) << c.id;
    EXPECT_EQ(self.armorgrazeamttemp, c.grazeamt) << c.id;
    EXPECT_EQ(self.armorgrazesizetemp, c.grazesize) << c.id;
    EXPECT_EQ(self.armorchar1temp, c.char1) << c.id;
    EXPECT_EQ(self.armorchar2temp, c.char2) << c.id;
    EXPECT_EQ(self.armorchar3temp, c.char3) << c.id;
    EXPECT_EQ(self.armoricontemp, c.icon) << c.id;
    EXPECT_EQ(self.armorabilitytemp, c.ability) << c.id;
    EXPECT_EQ(self.armorabilityicontemp, c.abilityicon) << c.id;
  }
}

TEST_F(Catalogue, UnknownGearKeepsThePreviousLookup) {
  for (double id : kOddIds) {
    core::weaponinfo(self, 7);
    // 16 is the first id past the item table, so here it is swapped for the first id past each
    // gear table: 11 for weapons and 8 for armor.
    core::weaponinfo(self, id == 16 ? 11 : id);
    EXPECT_EQ(self.weaponnametemp, "恶魔飞刀");
    EXPECT_EQ(self.weaponattemp, 5);
    core::armorinfo(self, 3);
    core::armorinfo(self, id == 16 ? 8 : id);
    EXPECT_EQ(self.armornametemp, "粉色蝴蝶结");
    EXPECT_EQ(self.armorgrazesizetemp, 20);
  }
  // A weapon id 11 in the list repeats whatever the lookup before it returned.
  g().weapon = {4, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  core::weaponinfo_all(self);
  EXPECT_EQ(self.weaponname[1], "大家武器");
  EXPECT_EQ(self.weaponat[1], 12);
  // The repeat lasts only until the next known id: slot 2 holds 0, and looking up row 0 blanks the
  // record.
  EXPECT_EQ(self.weaponname[2], " ");
}

TEST_F(Catalogue, WhoMayTakeGearOff) {
  // Row 0 of each table is the empty choice: its equip flags say who may take a piece off.
  core::weaponinfo(self, 0);
  // The flags in row 0 are not negative, so a sum of 0 means that each one is 0 and no hero may go
  // without a weapon.
  EXPECT_EQ(self.weaponchar1temp + self.weaponchar2temp + self.weaponchar3temp, 0);
  core::armorinfo(self, 0);
  EXPECT_EQ(self.armorchar1temp, 1);
  EXPECT_EQ(self.armorchar2temp, 0);
  EXPECT_EQ(self.armorchar3temp, 1);
  EXPECT_EQ(self.amessage2temp, "喂，手拿开！");
}

TEST_F(Catalogue, GearListTables) {
  g().weapon = {5, 6, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999};
  g().armor = {1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999};
  core::weaponinfo_all(self);
  core::armorinfo_all(self);
  EXPECT_EQ(self.weaponname[0], "骇人的剑");
  EXPECT_EQ(self.weaponchar2[1], 1);
  EXPECT_EQ(self.wmessage3[2], "感觉有点扎人…很好！");
  EXPECT_EQ(self.weaponicon[2], 3);
  EXPECT_EQ(self.weaponname[3], " ");
  EXPECT_EQ(self.armorname[1], "粉色蝴蝶结");
  EXPECT_EQ(self.armorgrazesize[1], 20);
  EXPECT_EQ(self.armorability[1], "TP距离");
  // An empty armor slot is not blank throughout: it takes row 0, whose second message is a real
  // text.
  EXPECT_EQ(self.amessage2[2], "喂，手拿开！");
  EXPECT_EQ(self.armordf[0], 1);
}

TEST_F(Catalogue, EquippedGearBonuses) {
  // Index 0 is the dummy hero, then come heroes 1 to 3. In the bonus tables slot 0 is the weapon,
  // 1 the first armor and 2 the second. Hero 2 has id 7 as weapon and as second armor, and the two
  // must not be mixed up: 5/0/4 in slot 0 but 2/2/2 in slot 2.
  g().charweapon = {0, 4, 7, 10};
  g().chararmor1 = {0, 5, 0, 3};
  g().chararmor2 = {0, 0, 7, 6};
  core::weaponinfo_mine(self);
  core::armorinfo_mine(self);
  struct Bonus {
    int hero, slot;
    double at, df, mag, grazesize;
  };
  const Bonus bonuses[] = {
      {1, 0, 12, 6, 8, 0}, {2, 0, 5, 0, 4, 0},  {3, 0, 0, 0, 2, 0}, {0, 0, 0, 0, 0, 0}, {1, 1, 1, 2, 0, 0},
      {2, 1, 0, 0, 0, 0},  {3, 1, 0, 1, 0, 20}, {1, 2, 0, 0, 0, 0}, {2, 2, 2, 2, 2, 0}, {3, 2, 0, 0, 2, 0},
  };
  for (const Bonus& b : bonuses) {
    EXPECT_EQ(g().itemat[b.hero][b.slot], b.at) << b.hero << "/" << b.slot;
    EXPECT_EQ(g().itemdf[b.hero][b.slot], b.df) << b.hero << "/" << b.slot;
    EXPECT_EQ(g().itemmag[b.hero][b.slot], b.mag) << b.hero << "/" << b.slot;
    EXPECT_EQ(g().itemgrazesize[b.hero][b.slot], b.grazesize) << b.hero << "/" << b.slot;
    EXPECT_EQ(g().itemgrazeamt[b.hero][b.slot], 0);
    EXPECT_EQ(g().itemat[b.hero][3], 0);  // the spare slot stays 0
  }
  // The stat bonuses went to the globals, but the names, descriptions, abilities and icons of worn
  // gear go to self.
  EXPECT_EQ(self.charweaponname[1], "大家武器");
  EXPECT_EQ(self.charweaponability[2], "碎击TP减少");
  EXPECT_EQ(self.charweaponabilityicon[2], 6);
  EXPECT_EQ(self.charweaponicon[3], 3);
  EXPECT_EQ(self.charweapondesc[0], " ");
  EXPECT_EQ(self.chararmor1name[1], "铁制镣铐");
  EXPECT_EQ(self.chararmor1ability[3], "TP距离");
  EXPECT_EQ(self.chararmor2name[2], "佐博的尾巴");
  EXPECT_EQ(self.chararmor2icon[2], 4);
  EXPECT_EQ(self.chararmor2desc[1], " ");
}

TEST_F(Catalogue, EquippedArmorIsLookedUpHeroByHero) {
  // Each hero's first armor, then his second: an unknown second armor repeats his first.
  g().chararmor1 = {0, 5, 0, 0};
  g().chararmor2 = {0, 8, 0, 0};
  core::armorinfo_mine(self);
  // Armor 8 is unknown, so the record still holds armor 5 from the lookup just before, with attack
  // 1 and defence 2. Looking up all first armors before the second ones would break this: the last
  // lookup before 8 would then be hero 3's empty slot, and the name would be blank.
  EXPECT_EQ(self.chararmor2name[1], "铁制镣铐");
  EXPECT_EQ(g().itemat[1][2], 1);
  EXPECT_EQ(g().itemdf[1][2], 2);
  EXPECT_EQ(self.chararmor1name[2], " ");  // the next hero starts from his own lookups
  EXPECT_EQ(g().itemdf[2][1], 0);
  // A weapon id outside the table repeats the previous hero's weapon.
  g().charweapon = {0, 4, 11, 0};
  core::weaponinfo_mine(self);
  // Hero 1's weapon 4 is still in the record when hero 2's id 11 is looked up, so its attack of 12
  // is counted again. Hero 3 holds 0, a known id, and that ends the repeat.
  EXPECT_EQ(self.charweaponname[2], "大家武器");
  EXPECT_EQ(g().itemat[2][0], 12);
  EXPECT_EQ(g().itemat[3][0], 0);
}

TEST_F(Catalogue, GearAppend) {
  using List = core::List;
  struct Case {
    bool weapons;
    List before;
    double id;
    List after;
    double noroom;
  };
  // All twelve slots are taken and none holds 7, so a 7 that got in would show. The 0 at index 12
  // reveals that the stop entry is written even when nothing is stored.
  const List full = {1, 2, 3, 4, 5, 6, 8, 9, 10, 1, 2, 3, 0};
  // Adding id 0 fills an empty slot with 0, so only the stop entry changes and noroom stays 0. In
  // the third row 9 goes into the hole at slot 1, not behind the 6.
  const Case cases[] = {
      {true, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 5, {5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999}, 0},
      {true, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999}, 0},
      {true, {5, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999}, 9, {5, 9, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999}, 0},
      {true, full, 7, {1, 2, 3, 4, 5, 6, 8, 9, 10, 1, 2, 3, 999}, 1},
      {false, {1, 1, 1, 5, 4, 2, 0, 0, 0, 0, 0, 0, 999}, 7, {1, 1, 1, 5, 4, 2, 7, 0, 0, 0, 0, 0, 999}, 0},
      {false, full, 7, {1, 2, 3, 4, 5, 6, 8, 9, 10, 1, 2, 3, 999}, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    self.noroom = 0;
    List& list = c.weapons ? g().weapon : g().armor;
    list = c.before;
    if (c.weapons) core::weaponget(self, c.id);
    else core::armorget(self, c.id);
    EXPECT_EQ(list, c.after) << (c.weapons ? "weapon " : "armor ") << c.id;
    EXPECT_EQ(self.noroom, c.noroom) << c.id;
  }
  SetUp();
  core::weaponget(self, 8);
  EXPECT_EQ(self.weaponname[0], "三叶草");  // the caller's list tables follow
  core::armorget(self, 6);
  EXPECT_EQ(self.armorname[0], "鼠币");
}

TEST_F(Catalogue, CarriedOrWorn) {
  EXPECT_EQ(core::weaponcheck_inventory(7), 0);
  g().charweapon[2] = 7;
  EXPECT_EQ(core::weaponcheck_inventory(7), 1);
  // Takes the weapon off again before the next place is tried, so that each result has a single
  // cause.
  g().charweapon[2] = 0;
  g().charweapon[0] = 7;  // the dummy hero does not count
  EXPECT_EQ(core::weaponcheck_inventory(7), 0);
  g().weapon[11] = 7;
  EXPECT_EQ(core::weaponcheck_inventory(7), 1);
  g().weapon = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7};  // the stop entry is not a slot
  EXPECT_EQ(core::weaponcheck_inventory(7), 0);

  EXPECT_EQ(core::armorcheck_inventory(7), 0);
  // Armor can be worn in two places, so the second slot, the first slot and the carried list are
  // each tried alone, with the previous one cleared in between.
  g().chararmor2[3] = 7;
  EXPECT_EQ(core::armorcheck_inventory(7), 1);
  g().chararmor2[3] = 0;
  g().chararmor1[1] = 7;
  EXPECT_EQ(core::armorcheck_inventory(7), 1);
  g().chararmor1[1] = 0;
  g().armor[0] = 7;
  EXPECT_EQ(core::armorcheck_inventory(7), 1);
  g().armor[0] = 0;
  g().charweapon[1] = 7;  // a weapon of the same id is no armor
  EXPECT_EQ(core::armorcheck_inventory(7), 0);
}

}  // namespace
