/*
 * Holds the fixed weapon table and ties it to the gear routines shared through gear_kind.h. Row
 * ids run from 0 to 10 in step with their positions, and row 0 is the blank entry. kWeapon bundles
 * the rows with three accessors, which say where a weapon's values live in the caller's fields and
 * which global list holds the carried ones. The functions at the end pass that bundle, or the
 * table and lists themselves, to the shared code.
 */
#include "core/catalogue/gear_kind.h"
#include "core/catalogue/rows.h"

namespace core {
namespace {

// Texts: name, description, what hero 2 and hero 3 say, ability.
// Numbers: AT, DF, MAG, graze amount, graze size, may equip (heroes 1, 2, 3), icon, ability icon.
constexpr GearRow kWeapons[] = {
    {0, {" ", " ", " ", " ", " "}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1,
     {"木剑", "一柄有着碳强化核心的#练习用木剑。", "这什么玩意？！筷子吗？", "那是你的，塔恩…", " "},
     {0, 0, 0, 0, 0, 1, 0, 0, 1, 0}},
    {2,
     {"鬃斧", "使用幼龙鬃毛#铸造的初学者斧头。", "这配不上我。", "嗯…有点太大了。", " "},
     {0, 0, 0, 0, 0, 0, 0, 0, 2, 0}},
    {3,
     {"红围巾", "使用轻质魔法纤维#制造的普通围巾。", "不，这个…没门。", "好舒服！塔恩，你摸摸看！", " "},
     {0, 0, 0, 0, 0, 0, 0, 1, 3, 0}},
    {4, {"大家武器", "大家都能接受的武器。", "嗯…好吧。", "趁手！", " "}, {12, 6, 8, 0, 0, 1, 1, 1, 0, 0}},
    {5,
     {"骇人的剑", "柄是蝙蝠形状的#橙黑相间的剑", "啧，太小了！", "噢，这太可怕了！", "恐怖度上升"},
     {2, 0, 0, 0, 0, 1, 0, 0, 1, 7}},
    {6,
     {"勇气之斧", "一把来自方块战士的闪光斧头。#英雄适用。", "你非塞给我的话，那好吧。", "它有点太重了…", "胆量上升"},
     {2, 0, 0, 0, 0, 0, 1, 0, 2, 7}},
    {7,
     {"恶魔飞刀", "装饰着骷髅的斧镰。#减少粗暴碎击10点消耗", "让游戏开始吧！", "这也太，唔，邪恶了。", "碎击TP减少"},
     {5, 0, 4, 0, 0, 0, 1, 0, 2, 6}},
    {8,
     {"三叶草", "刻着四叶草纹章的覆苔刺剑。#提高金钱获取量5%。", "这破玩意？不要！", "跟我的绿色不搭…",
      "金钱获取量提高"},
     {4, 0, 0, 0, 0, 1, 0, 0, 1, 7}},
    {9,
     {"劈巾", "一条结实的围巾#像匕首一样劈开敌人的身体。", "疼！这一点都不舒服！", "感觉有点扎人…很好！", " "},
     {2, 0, 0, 0, 0, 0, 0, 1, 3, 0}},
    {10,
     {"精致围巾", "精致的围巾能提升治愈效果#但没有攻击性", "这是用桌布做的！", "我会保护大家的！", "毛绒度提升"},
     {0, 0, 2, 0, 0, 0, 0, 1, 3, 7}},
};

// Pointers stand in the order of the table's columns: for id 4 the leading 12, 6, 8 line up with
// weaponattemp, weapondftemp and weaponmagtemp. A new column needs its place here and in
// list_entry().
GearRef record(CatalogueFields& c) {
  return {{&c.weaponnametemp, &c.weapondesctemp, &c.wmessage2temp, &c.wmessage3temp, &c.weaponabilitytemp},
          {&c.weaponattemp, &c.weapondftemp, &c.weaponmagtemp, &c.weapongrazeamttemp, &c.weapongrazesizetemp,
           &c.weaponchar1temp, &c.weaponchar2temp, &c.weaponchar3temp, &c.weaponicontemp, &c.weaponabilityicontemp}};
}
// Same order as record(), but for entry s of each list; s is not checked here.
GearRef list_entry(CatalogueFields& c, int s) {
  return {{&c.weaponname[s], &c.weapondesc[s], &c.wmessage2[s], &c.wmessage3[s], &c.weaponability[s]},
          {&c.weaponat[s], &c.weapondf[s], &c.weaponmag[s], &c.weapongrazeamt[s], &c.weapongrazesize[s],
           &c.weaponchar1[s], &c.weaponchar2[s], &c.weaponchar3[s], &c.weaponicon[s], &c.weaponabilityicon[s]}};
}
// Here the ability icon comes before the weapon icon, the reverse of the two functions above.
MineRef mine(CatalogueFields& c, int h) {
  return {&c.charweaponname[h], &c.charweapondesc[h], &c.charweaponability[h], &c.charweaponabilityicon[h],
          &c.charweaponicon[h]};
}
// Returns a reference, so changes made through it reach the global list itself.
List& carried() { return g().weapon; }

const GearKind kWeapon{kWeapons, record, list_entry, carried};

}  // namespace

const GearRow* weapon_row(double id) { return find_row<GearRow>(kWeapons, id); }
void weaponinfo(CatalogueFields& self, double id) { gear_info(kWeapon, self, id); }
void weaponinfo_all(CatalogueFields& self) { gear_info_all(kWeapon, self); }
void weaponinfo_mine(CatalogueFields& self) { gear_mine(kWeapon, self, {{g().charweapon, mine, 0}}); }
void weaponget(CatalogueFields& self, double id) { gear_get(kWeapon, self, id); }
// The worn list is passed beside the carried one, and the result becomes 1 or 0.
double weaponcheck_inventory(double id) { return carried_or_worn(g().weapon, {&g().charweapon}, id) ? 1 : 0; }

}  // namespace core
