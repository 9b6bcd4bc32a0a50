/*
 * Answers item and key-item lookups from two constant tables and keeps the carried item list and
 * its per-slot texts in step. A lookup writes into the caller's scratch fields, and the functions
 * that walk the list copy those into global tables for items or the caller's own tables for key
 * items. Functions that change the list rebuild the tables afterwards.
 */
#include "core/catalogue/items.h"

#include "core/catalogue/rows.h"
#include "core/globals.h"
#include "core/lists.h"

namespace core {
namespace {

constexpr ItemRow kItems[] = {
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

constexpr KeyItemRow kKeyItems[] = {
    {0, " ", "---", 0},
    {1, "手机", "可以用来打电话。", 1},
    {2, "蛋", "不是很重要，也不是不重要。", 1},
    {3, "坏掉的蛋糕", "尽管它残缺不全，却翻腾着力量。#一位工匠大师可以修好它。", 0},
    {4, "钥匙碎片A", "一把钥匙的上部。#一名工匠可以把三部分拼回原样。", 0},
    {5, "大门钥匙", "用来开启神秘牢房的钥匙。#散发出异样的感觉。", 0},
    {6, "钥匙碎片B", "一把钥匙的中部。#一名工匠可以把三部分拼回原样。", 0},
    {7, "钥匙碎片C", "一把钥匙的下部。#一名工匠可以把三部分拼回原样。", 0},
};

}  // namespace

const ItemRow* item_row(double id) { return find_row<ItemRow>(kItems, id); }
const KeyItemRow* keyitem_row(double id) { return find_row<KeyItemRow>(kKeyItems, id); }

// The blank answer is written first, so an unknown id yields blank texts and zeros, unlike a gear
// lookup, which keeps the previous record.
void iteminfo(CatalogueFields& self, double id) {
  self.itemnameb = self.itemdescb = kBlank;
  self.itemtarget = 0;
  self.usable = 0;
  const ItemRow* r = item_row(id);
  if (!r) return;
  self.itemnameb = r->name;
  self.itemdescb = r->descb;
  self.itemtarget = r->target;
  self.usable = r->consumed;
}

void iteminfo_all(CatalogueFields& self) {
  Global& gl = g();
  for (int i = 0; i < 12; ++i) {
    iteminfo(self, gl.item[i]);
    gl.itemnameb[i] = self.itemnameb;
    gl.itemdescb[i] = self.itemdescb;
    // This is the row's consumed mark, not whether the item has an effect: item 4 has target 2 but
    // is entered as 0.
    gl.itemusable[i] = self.usable;
  }
}

// Writes nothing when the slot has no entry or the id has no row.
void itemnamelist(double slot, double id) {
  std::string* entry = core::slot(g().itemname, slot);
  const ItemRow* r = item_row(id);
  if (entry && r) *entry = r->name;
}

void itemname_all() {
  for (int i = 0; i < 12; ++i) itemnamelist(i, g().item[i]);
}

void itemdesc(CatalogueFields& self) {
  for (int i = 0; i < 12; ++i)
    if (const ItemRow* r = item_row(g().item[i])) self.itemdesc[i] = r->desc;
}

// Entry 12 is a spare place behind the twelve slots, from which the loop pulls the new id into
// slot 11. With k = 10 and id 5, slot 10 takes the old slot 11 and slot 11 becomes 5. A fractional
// k is cut down, so 2.7 removes slot 2; a k outside 0 to 11 changes only entry 12.
void itemshift(CatalogueFields& self, double k, double id) {
  List& list = g().item;
  list[12] = id;
  if (k >= 0 && k < 12)
    for (size_t i = static_cast<size_t>(k); i < 12; ++i) list[i] = list[i + 1];
  iteminfo_all(self);
  itemname_all();
}

void itemget(CatalogueFields& self, double id) {
  if (!list_append(g().item, id)) self.noroom = 1;
  iteminfo_all(self);
}

// An unknown id gives the same answer as row 0, so nothing from an earlier lookup remains.
void keyiteminfo(CatalogueFields& self, double id) {
  const KeyItemRow* r = keyitem_row(id);
  self.tempkeyitemname = r ? r->name : kBlank;
  self.tempkeyitemdesc = r ? r->desc : "---";
  self.tempkeyitemusable = r ? r->usable : 0;
}

void keyiteminfo_all(CatalogueFields& self) {
  for (int i = 0; i < 12; ++i) {
    self.keyitemname[i] = kBlank;
    keyiteminfo(self, g().keyitem[i]);
    self.keyitemname[i] = self.tempkeyitemname;
    self.keyitemdesc[i] = self.tempkeyitemdesc;
    self.keyitemusable[i] = self.tempkeyitemusable;
  }
}

}  // namespace core
