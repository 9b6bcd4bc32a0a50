/*
 * Gives a hero actor its look and its outward state. At creation the instance's class is matched
 * against a constant table, and the row found is copied into the instance: picture names become
 * sprite indexes, and frame counts and sizes become plain members the other handlers read. Two
 * alarms lead on to the strike and the cast, which share those members and the global battle
 * state. A field listing reports the same members by name, so a member added to the class shows up
 * there only if it is also listed here.
 */
#include "battle/heroes/hero_parent.h"

#include <cstring>

#include "core/globals.h"
#include "engine/sprite.h"

namespace battle {
namespace {

// One table row: a class name and its look. The rows are filled by position, so their order must
// follow HeroLook exactly; two swapped names or numbers would still compile. HeroWenda's 5, 5, 5,
// 7, 10, 8 are therefore attack, item, defend, act, act-return and spell frames, followed by
// attack speed 0.5, size 70 by 82 and swing pitch 0.9.
struct ClassLook {
  const char* cls;
  HeroLook look;
};

// Tarn casts with his act poses.
const ClassLook kLooks[] = {
    {"HeroTarn",
     {"spr_tarnb_idle",
      "spr_tarnb_idle",
      "spr_tarnb_actready",
      "spr_tarnb_act",
      "spr_tarnb_hurt",
      "spr_tarnb_defend",
      "spr_tarnb_attackready",
      "spr_tarnb_swing",
      "spr_tarnb_item",
      "spr_tarnb_itemready",
      "spr_tarnb_actready",
      "spr_tarnb_act",
      "spr_tarnb_defeat",
      "spr_tarnb_defeat_hard",
      "spr_tarnb_victory",
      6,
      6,
      5,
      7,
      10,
      10,
      0.5,
      68,
      74,
      1,
      nullptr,
      false}},
    {"HeroWenda",
     {"spr_wendab_idle",
      "spr_wendab_idle",
      "spr_wendab_actready",
      "spr_wendab_act",
      "spr_wendab_hurt",
      "spr_wendab_defend",
      "spr_wendab_attackready",
      "spr_wendab_swing",
      "spr_wendab_item",
      "spr_wendab_itemready",
      "spr_wendab_spellready",
      "spr_wendab_spell",
      "spr_wendab_defeat",
      "spr_wendab_defeat_hard",
      "spr_wendab_victory",
      5,
      5,
      5,
      7,
      10,
      8,
      0.5,
      70,
      82,
      0.9,
      "spr_attack_mash2",
      true}},
    {"HeroOberin",
     {"spr_oberinb_idle",
      "spr_oberinb_idle",
      "spr_oberinb_actready",
      "spr_oberinb_act",
      "spr_oberinb_hurt",
      "spr_oberinb_defend",
      "spr_oberinb_attackready",
      "spr_oberinb_swing",
      "spr_oberinb_item",
      "spr_oberinb_itemready",
      "spr_oberinb_spellready",
      "spr_oberinb_spell",
      "spr_oberinb_defeat",
      "spr_oberinb_defeat_hard",
      "spr_oberinb_victory",
      5,
      7,
      6,
      7,
      10,
      10,
      0.5,
      52,
      86,
      1.15,
      "spr_attack_slap1",
      false}},
};

// Tries each row against the class and then its ancestors, so a class derived from HeroWenda would
// still get Wenda's row. The reference points into the constant table and stays valid for the
// whole run.
const HeroLook& look_of(const eng::ClassInfo& c) {
  for (const ClassLook& l : kLooks)
    for (const eng::ClassInfo* k = &c; k; k = k->parent)
      if (std::strcmp(k->name, l.cls) == 0) return l.look;
  return kLooks[0].look;  // HeroParent is never made on its own
}

}  // namespace

void HeroParent::on_create() {
  // This has to come first, since everything below copies from the row. The pointer is kept
  // because strike() later reads the slash picture and the heavy flag through it.
  look = &look_of(klass());
  const HeroLook& l = *look;
  normalsprite = eng::sprite_find(l.normal);
  idlesprite = eng::sprite_find(l.idle);
  actreadysprite = eng::sprite_find(l.actready);
  actsprite = eng::sprite_find(l.act);
  hurtsprite = eng::sprite_find(l.hurt);
  defendsprite = eng::sprite_find(l.defend);
  attackreadysprite = eng::sprite_find(l.attackready);
  attacksprite = eng::sprite_find(l.attack);
  itemsprite = eng::sprite_find(l.item);
  itemreadysprite = eng::sprite_find(l.itemready);
  spellreadysprite = eng::sprite_find(l.spellready);
  spellsprite = eng::sprite_find(l.spell);
  // The defeat picture is settled here, once; a change of hard_mode after creation does not reach
  // an actor that already exists.
  defeatsprite = eng::sprite_find(core::g().hard_mode == 1 ? l.defeat_hard : l.defeat);
  victorysprite = eng::sprite_find(l.victory);
  attackframes = l.attackframes;
  itemframes = l.itemframes;
  defendframes = l.defendframes;
  actframes = l.actframes;
  actreturnframes = l.actreturnframes;
  spellframes = l.spellframes;
  attackspeed = l.attackspeed;
  const eng::Sprite* v = eng::sprite_get(victorysprite);
  // The victory length comes from the sprite itself, not the table, and is 0 when the sprite can't
  // be found.
  victoryframes = v ? v->frame_count() : 0;
  mywidth = l.mywidth;
  myheight = l.myheight;
  image_xscale = image_yscale = 2;
  sprite_index = normalsprite;
  // With the speed at 0 the picture does not advance by itself; the pose code picks the frame.
  image_speed = 0;
}

// Alarms other than 1 and 4 are ignored here.
void HeroParent::on_alarm(int n) {
  if (n == 1) strike();
  if (n == 4) cast();
}

void HeroParent::fields(eng::FieldSink& f) const {
  f("myself", myself);
  f("char", char_);
  f("state", state);
  f("points", points);
  f("attacktimer", attacktimer);
  f("attacked", attacked);
  f("itemed", itemed);
  f("hurt", hurt);
  f("hurttimer", hurttimer);
  f("hurtindex", hurtindex);
  f("flash", flash);
  f("becomeflash", becomeflash);
  f("fsiner", fsiner);
  f("siner", siner);
  f("acttimer", acttimer);
  f("defendtimer", defendtimer);
  f("victoryanim", victoryanim);
  f("combatdarken", combatdarken);
  f("darkify", darkify);
  f("darkentimer", darkentimer);
  f("tu", tu);
  f("specdraw", specdraw);
  f("is_auto_wenda", is_auto_wenda);
  f("cancelattack", cancelattack);
  f("dm", dm);
  f("damage", damage);
  f("attack", attack);
  f("spell", spell);
  f("caster", caster);
  f("star", star);
  f("healnum", healnum);
  f("anim", anim);
  f("mywidth", mywidth);
  f("myheight", myheight);
  f("attackframes", attackframes);
  f("itemframes", itemframes);
  f("defendframes", defendframes);
  f("actframes", actframes);
  f("actreturnframes", actreturnframes);
  f("spellframes", spellframes);
  f("victoryframes", victoryframes);
  f("attackspeed", attackspeed);
  // Sprites are reported by name, so the listing does not depend on how the indexes happen to be
  // numbered.
  const struct {
    const char* name;
    int spr;
  } sprites[] = {
      {"normalsprite", normalsprite},
      {"idlesprite", idlesprite},
      {"actreadysprite", actreadysprite},
      {"actsprite", actsprite},
      {"hurtsprite", hurtsprite},
      {"defendsprite", defendsprite},
      {"attackreadysprite", attackreadysprite},
      {"attacksprite", attacksprite},
      {"itemsprite", itemsprite},
      {"itemreadysprite", itemreadysprite},
      {"spellreadysprite", spellreadysprite},
      {"spellsprite", spellsprite},
      {"defeatsprite", defeatsprite},
      {"victorysprite", victorysprite},
  };
  for (const auto& s : sprites) f.text(s.name, eng::sprite_name(s.spr));
  // Adds the fields of the SpawnedEffects base after the hero's own.
  spawned_fields(f);
}

}  // namespace battle
