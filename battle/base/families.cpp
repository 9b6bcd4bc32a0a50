/*
 * Reports the state shared by monsters and by bullets to a field sink under fixed names; a derived
 * class that overrides fields must also call its parent's version, or these entries drop out of
 * its list.
 */
#include "battle/base/families.h"

namespace battle {

void MonsterParent::fields(eng::FieldSink& f) const {
  f("myself", myself);
  f("attacked", attacked);
  f("talked", talked);
  f("acting", acting);
  f("flash", flash);
  f("becomeflash", becomeflash);
  f("fsiner", fsiner);
  f("shakex", shakex);
  f("state", state);
  f("hurttimer", hurttimer);
  f("hurtamt", hurtamt);
  f("candodge", candodge);
  f("dodgetimer", dodgetimer);
}

void BulletParent::fields(eng::FieldSink& f) const {
  f("damage", damage);
  f("target", target);
  f("grazepoints", grazepoints);
  f("timepoints", timepoints);
  f("grazed", grazed);
  f("grazetimer", grazetimer);
  f("active", active);
  f("inv", inv);
  f("mytarget", mytarget);
}

}  // namespace battle
