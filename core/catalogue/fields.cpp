/*
 * Hands the catalogue fields of an instance to a state sink as pairs of name and value, without
 * changing the instance. Initializer2 calls it from its own fields handler, after its counter. The
 * values are whatever the latest lookups left behind, so a dump shows scratch data next to tables
 * that were filled on purpose.
 */
#include "core/catalogue/fields.h"

namespace core {

void CatalogueFields::list_catalogue_fields(eng::FieldSink& f) const {
  // The quoted name and the member are written separately, so a mismatched pair still compiles. A
  // field added to the struct appears in the dump only after it gets a line here.
  f("spellname", spellname);
  f("spellnameb", spellnameb);
  f("spelldescb", spelldescb);
  f("spelldesc", spelldesc);
  f("spelltarget", spelltarget);
  f("cost", cost);
  f("spellusable", spellusable);

  f("itemnameb", itemnameb);
  f("itemdescb", itemdescb);
  f("itemtarget", itemtarget);
  f("usable", usable);
  // Twelve texts by list slot. itemdesc() skips unknown ids, so an entry may still describe an
  // item that was in the slot before.
  f("itemdesc", itemdesc);
  // Set to 1 when an append finds the list full. A successful append does not put it back to 0, so
  // a caller that tests a single append has to clear it first.
  f("noroom", noroom);

  f("tempkeyitemname", tempkeyitemname);
  f("tempkeyitemdesc", tempkeyitemdesc);
  f("tempkeyitemusable", tempkeyitemusable);
  f("keyitemname", keyitemname);
  f("keyitemdesc", keyitemdesc);
  f("keyitemusable", keyitemusable);

  f("weaponnametemp", weaponnametemp);
  f("weapondesctemp", weapondesctemp);
  f("wmessage2temp", wmessage2temp);
  f("wmessage3temp", wmessage3temp);
  f("weaponattemp", weaponattemp);
  f("weapondftemp", weapondftemp);
  f("weaponmagtemp", weaponmagtemp);
  f("weapongrazeamttemp", weapongrazeamttemp);
  f("weapongrazesizetemp", weapongrazesizetemp);
  f("weaponchar1temp", weaponchar1temp);
  f("weaponchar2temp", weaponchar2temp);
  f("weaponchar3temp", weaponchar3temp);
  f("weaponabilitytemp", weaponabilitytemp);
  f("weaponabilityicontemp", weaponabilityicontemp);
  f("weaponicontemp", weaponicontemp);
  f("weaponname", weaponname);
  f("weapondesc", weapondesc);
  f("wmessage2", wmessage2);
  f("wmessage3", wmessage3);
  f("weaponat", weaponat);
  f("weapondf", weapondf);
  f("weaponmag", weaponmag);
  f("weapongrazeamt", weapongrazeamt);
  f("weapongrazesize", weapongrazesize);
  f("weaponchar1", weaponchar1);
  f("weaponchar2", weaponchar2);
  f("weaponchar3", weaponchar3);
  f("weaponability", weaponability);
  f("weaponabilityicon", weaponabilityicon);
  f("weaponicon", weaponicon);
  f("charweaponname", charweaponname);
  f("charweapondesc", charweapondesc);
  f("charweaponability", charweaponability);
  f("charweaponabilityicon", charweaponabilityicon);
  f("charweaponicon", charweaponicon);

  // The scratch record of the latest armor lookup. It is overwritten only for a known id, so it
  // can still hold an earlier armor.
  f("armornametemp", armornametemp);
  f("armordesctemp", armordesctemp);
  f("amessage2temp", amessage2temp);
  f("amessage3temp", amessage3temp);
  f("armorattemp", armorattemp);
  f("armordftemp", armordftemp);
  f("armormagtemp", armormagtemp);
  f("armorgrazeamttemp", armorgrazeamttemp);
  f("armorgrazesizetemp", armorgrazesizetemp);
  f("armorchar1temp", armorchar1temp);
  f("armorchar2temp", armorchar2temp);
  f("armorchar3temp", armorchar3temp);
  f("armorabilitytemp", armorabilitytemp);
  f("armorabilityicontemp", armorabilityicontemp);
  f("armoricontemp", armoricontemp);
  // Twelve entries per table, copied from the scratch record slot by slot in armorinfo_all.
  f("armorname", armorname);
  f("armordesc", armordesc);
  f("amessage2", amessage2);
  f("amessage3", amessage3);
  f("armorat", armorat);
  f("armordf", armordf);
  f("armormag", armormag);
  f("armorgrazeamt", armorgrazeamt);
  f("armorgrazesize", armorgrazesize);
  f("armorchar1", armorchar1);
  f("armorchar2", armorchar2);
  f("armorchar3", armorchar3);
  f("armorability", armorability);
  f("armorabilityicon", armorabilityicon);
  f("armoricon", armoricon);
  // Four entries per table by hero id; armorinfo_mine fills entry 0 for the dummy hero too.
  f("chararmor1name", chararmor1name);
  f("chararmor1desc", chararmor1desc);
  f("chararmor1ability", chararmor1ability);
  f("chararmor1abilityicon", chararmor1abilityicon);
  f("chararmor1icon", chararmor1icon);
  f("chararmor2name", chararmor2name);
  f("chararmor2desc", chararmor2desc);
  f("chararmor2ability", chararmor2ability);
  f("chararmor2abilityicon", chararmor2abilityicon);
  f("chararmor2icon", chararmor2icon);
}

}  // namespace core
