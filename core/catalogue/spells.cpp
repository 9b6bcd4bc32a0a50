/*
 * Looks up spells in a constant table and spreads the answers over the global tables by hero and
 * slot. Each lookup passes through the caller's scratch fields, which spellinfo_all copies before
 * the next one overwrites them.
 */
#include "core/catalogue/spells.h"

#include "core/catalogue/rows.h"
#include "core/globals.h"

namespace core {
namespace {

// The ids jump from 7 to 95, so a row's position is not its id and rows have to be found by
// search.
constexpr SpellRow kSpells[] = {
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

// The second hero's weapon 7 makes spell 4 cheaper, whoever's slot is looked up.
constexpr double kCheapSpell = 4, kCheapeningWeapon = 7, kCheapCost = 100;

}  // namespace

const SpellRow* spell_row(double id) { return find_row<SpellRow>(kSpells, id); }

// An unknown id keeps these starting values, with target 1; the empty spell 0 has its own row,
// with target 0.
void spellinfo(CatalogueFields& self, double id) {
  self.spellname = self.spellnameb = self.spelldescb = self.spelldesc = kBlank;
  self.spelltarget = 1;
  self.cost = -1;
  self.spellusable = 0;
  const SpellRow* r = spell_row(id);
  if (!r) return;
  self.spellname = self.spellnameb = r->name;
  self.spelldescb = r->descb;
  self.spelldesc = r->desc;
  self.spelltarget = r->target;
  self.cost = r->cost;
  // Comes after the row's cost so that it can replace it: with weapon 7 on hero 2, spell 4 costs
  // 100 and not 125.
  if (eng::approx_eq(id, kCheapSpell) && eng::approx_eq(g().charweapon[2], kCheapeningWeapon)) self.cost = kCheapCost;
  self.spellusable = r->usable;
}

// Costs are stored as they stand at this moment, so a change of hero 2's weapon reaches the tables
// only when this runs again.
void spellinfo_all(CatalogueFields& self) {
  Global& gl = g();
  for (int h = 0; h < kHeroes; ++h)
    for (int s = 0; s < 12; ++s) {
      spellinfo(self, gl.spell[h][s]);
      gl.spellname[h][s] = self.spellname;
      gl.spellnameb[h][s] = self.spellnameb;
      gl.spelldescb[h][s] = self.spelldescb;
      gl.spelldesc[h][s] = self.spelldesc;
      gl.spellcost[h][s] = self.cost;
      gl.spellusable[h][s] = self.spellusable;
      gl.spelltarget[h][s] = self.spelltarget;
    }
}

}  // namespace core
