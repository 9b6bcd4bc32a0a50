/*
 * Runs the props' side of a talk. interact_begin marks the prop and fires its user event 0; the
 * talking prop then sets the global interact to 1, which stops the leader walking, and its step
 * waits for the box to go before setting it back to 0.
 */
#include "core/field/props.h"

#include "core/field/main_chara.h"
#include "core/field/set_depth.h"
#include "core/globals.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace core {

void SolidBlock::on_create() {
  sprite_index = eng::sprite_find("spr_solidblock");
  visible = false;
}

void Interactable::on_create() {
  sprite_index = eng::sprite_find("spr_signpost");
  image_speed = 0;
}

void Interactable::fields(eng::FieldSink& f) const {
  f("facing", facing);
  f("myinteract", myinteract);
}

void InteractableSolid::on_create() {
  sprite_index = eng::sprite_find("spr_lanternghost");
  visible = true;
  myinteract = 0;
  image_speed = 0;
  // Depth uses the sprite's height, so the sprite must be set first.
  set_depth(*this);
}

void InteractableSolid::on_user(int n) {
  if (n != 0) return;
  Global& gl = g();
  gl.msg[0] = "*你能看到我…?/%";
  myinteract = 3;
  gl.msc = 0;
  gl.typer = 5;
  gl.fc = 0;
  gl.interact = 1;
  // The dialogue box comes from the text engine, looked up by name.
  const eng::ClassInfo* box = eng::rt().find_class("Dialoguer");
  eng::Instance* d = box ? eng::rt().create(*box, 0, 0) : nullptr;
  mydialoguer = d ? d->id : eng::noone;
}

// Outside state 3 it returns early and leaves the global interact alone. An onebuffer of 5 falls
// by one a step and must be below 0, so the leader's next six steps ignore confirm.
void InteractableSolid::on_step() {
  if (myinteract != 3 || eng::rt().find(mydialoguer)) return;
  g().interact = 0;
  myinteract = 0;
  // The confirm that closed the box must not open the next talk.
  if (MainChara* leader = eng::rt().first<MainChara>()) leader->onebuffer = 5;
}

void InteractableSolid::fields(eng::FieldSink& f) const {
  f("facing", facing);
  f("myinteract", myinteract);
  f.handle("mydialoguer", mydialoguer);
}

void OverworldHeart::on_create() {
  sprite_index = eng::sprite_find("spr_heart");
  image_alpha = 0;
  image_speed = 0;
}

void interact_begin(eng::Instance& prop) {
  // Marked before the event runs, so the 3 a talking prop stores there is kept.
  if (auto* a = dynamic_cast<Addressable*>(&prop)) a->myinteract = 1;
  prop.on_user(0);
}

}  // namespace core
