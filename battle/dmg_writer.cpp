/*
 * Reports the popup's state to the field sink by name, both what its maker sets and what it keeps
 * itself.
 */
#include "battle/dmg_writer.h"

namespace battle {

void DmgWriter::fields(eng::FieldSink& f) const {
  f("damage", damage);
  f("type", type);
  f("delay", delay);
  f("specialmessage", specialmessage);
  f("delaytimer", delaytimer);
  f("bounces", bounces);
  f("stretch", stretch);
  f("stretchgo", stretchgo);
  f("kill", kill);
  f("killtimer", killtimer);
  f("killactive", killactive);
  f("vstart", vstart);
}

}  // namespace battle
