/*
 * Holds the armor table and tells the shared gear code where armor data lives: in the caller's
 * scratch record, its list tables, its per-hero fields and the global carried list. The public
 * functions are thin wrappers that pass kArmor to that shared code, so lookup and copying rules
 * are changed there and not here.
 */
#include "core/catalogue/gear_kind.h"
#include "core/catalogue/rows.h"

namespace core {
namespace {

// Texts: name, description, what hero 2 and hero 3 say, ability.
// Numbers: AT, DF, MAG, graze amount, graze size, may equip (heroes 1, 2, 3), icon, ability icon.
// Row 0 is the EQUIP page's empty choice: its equip flags say who may take an armor off.
constexpr GearRow kArmors[] = {
    {0, {" ", " ", "喂，手拿开！", " ", " "}, {0, 0, 0, 0, 0, 1, 0, 1, 0, 0}},
    {1,
     {"琥珀卡片", "一块黏在你身上的正方形#护符，增加防御力。", "… 总比没有好。", "这玩意好粘啊，塔恩…", " "},
     {0, 1, 0, 0, 0, 1, 1, 1, 4, 0}},
    {2,
     {"骰子手链", "串着很多方块的手链，#刻在上面的符号不尽相同。", "…好吧。", "上面写着“友情！”", " "},
     {0, 2, 0, 0, 0, 1, 1, 1, 4, 0}},
    {3,
     {"粉色蝴蝶结", "一个可爱的粉色蝴蝶结，能够提高#射程，增加张力。", "不要。我又不是一年级了。",
      "嗯…我-我看上去可爱吗…？", "TP距离"},
     {0, 1, 0, 0, 20, 1, 0, 1, 4, 7}},
    {4,
     {"白色蝴蝶结", "一只皱巴巴的蝴蝶结，#能少量提高你的防御。", "不要。我又不是一年级了。", "嗯…我-我看上去可爱吗…？",
      "可爱度"},
     {0, 2, 0, 0, 0, 1, 0, 1, 4, 7}},
    {5,
     {"铁制镣铐", "铁锭能提高你的#攻击与防御的镣铐。", "(啧，居然还挺酷的…)", "*叮叮当当* 哈哈！", " "},
     {1, 2, 0, 0, 0, 1, 1, 1, 4, 0}},
    {6,
     {"鼠币", "一枚金币，刻着某个曾经强盛一时的#老鼠巫师的头像。", "这家伙…有些面熟？", "吱！ 治疗能力提高！", " "},
     {0, 0, 2, 0, 0, 1, 1, 1, 4, 0}},
    {7,
     {"佐博的尾巴", "一条J型的尾巴，能够给你恶魔能量。", "我打算哪天自己也长一条。", "我可是好恶魔，知道吗？", " "},
     {2, 2, 2, 0, 0, 1, 1, 1, 4, 0}},
};

// The pointers must stand in the order of GearText and GearNum, because rows are copied by index.
// The numbers are all doubles, so two swapped entries would still compile; note that the icon
// comes before the ability icon.
GearRef record(CatalogueFields& c) {
  return {{&c.armornametemp, &c.armordesctemp, &c.amessage2temp, &c.amessage3temp, &c.armorabilitytemp},
          {&c.armorattemp, &c.armordftemp, &c.armormagtemp, &c.armorgrazeamttemp, &c.armorgrazesizetemp,
           &c.armorchar1temp, &c.armorchar2temp, &c.armorchar3temp, &c.armoricontemp, &c.armorabilityicontemp}};
}
// The slot is not checked, so it has to be 0 to 11.
GearRef list_entry(CatalogueFields& c, int s) {
  return {{&c.armorname[s], &c.armordesc[s], &c.amessage2[s], &c.amessage3[s], &c.armorability[s]},
          {&c.armorat[s], &c.armordf[s], &c.armormag[s], &c.armorgrazeamt[s], &c.armorgrazesize[s], &c.armorchar1[s],
           &c.armorchar2[s], &c.armorchar3[s], &c.armoricon[s], &c.armorabilityicon[s]}};
}
// Here the ability icon comes before the icon, as MineRef declares them, which is the reverse of
// GearRef's order.
MineRef mine1(CatalogueFields& c, int h) {
  return {&c.chararmor1name[h], &c.chararmor1desc[h], &c.chararmor1ability[h], &c.chararmor1abilityicon[h],
          &c.chararmor1icon[h]};
}
MineRef mine2(CatalogueFields& c, int h) {
  return {&c.chararmor2name[h], &c.chararmor2desc[h], &c.chararmor2ability[h], &c.chararmor2abilityicon[h],
          &c.chararmor2icon[h]};
}
List& carried() { return g().armor; }

const GearKind kArmor{kArmors, record, list_entry, carried};

}  // namespace

const GearRow* armor_row(double id) { return find_row<GearRow>(kArmors, id); }
void armorinfo(CatalogueFields& self, double id) { gear_info(kArmor, self, id); }
void armorinfo_all(CatalogueFields& self) { gear_info_all(kArmor, self); }
// Bonus slot 0 belongs to the weapon, so the armors use 1 and 2. For each hero the first armor is
// looked up before the second: with armor 3 in the first place and an unknown id in the second,
// both bonus slots get defence 1 and graze size 20.
void armorinfo_mine(CatalogueFields& self) {
  gear_mine(kArmor, self, {{g().chararmor1, mine1, 1}, {g().chararmor2, mine2, 2}});
}
void armorget(CatalogueFields& self, double id) { gear_get(kArmor, self, id); }
// Empty places hold id 0, so asking for id 0 answers 1 while the carried list has a free slot.
double armorcheck_inventory(double id) {
  return carried_or_worn(g().armor, {&g().chararmor1, &g().chararmor2}, id) ? 1 : 0;
}

}  // namespace core
