/*
 * Runs a field dialogue from creation to close. Creation picks the top or bottom and arms alarm 0,
 * which forwards to user event 0; that event creates the writer, then the portrait at a place
 * measured from the writer. Drawing watches the writer's handle: once it finds nothing, the box
 * destroys itself and takes the portrait along.
 */
#include "core/dialogue/dialoguer.h"

#include <cmath>

#include "core/dialogue/box.h"
#include "core/dialogue/face.h"
#include "core/dialogue/placement.h"
#include "core/globals.h"
#include "core/text/writer.h"
#include "engine/runtime.h"

namespace dialogue {

double world_scale() { return core::g().darkzone == 1 ? 2 : 1; }

bool d_ex() { return eng::rt().exists<Dialoguer>(); }

void facechoice(Dialoguer& d) {
  eng::Runtime& rt = eng::rt();
  const text::Writer* w = rt.find_as<text::Writer>(d.writer);
  if (!w) return;
  double f = world_scale();
  Face* face = rt.create<Face>(w->x + 8 * f, w->y + 5 * f);
  face->depth = kFaceDepth;
  d.myface = face->id;
}

void Dialoguer::on_create() {
  side = 1;
  active = 0;
  writer = myface = eng::noone;
  free = 0;
  skippable = 1;
  cur_jewel = 0;
  depth = kBoxDepth;
  // Out of the leader's way: a leader low in the view sends the box to the top.
  if (leader_below(core::g().darkzone == 1 ? 250 : 130)) side = 0;
  // The delay leaves the creator time to change side or skippable before user event 0 reads them.
  alarm[0] = 1;
}

void Dialoguer::on_alarm(int n) {
  if (n == 0) on_user(0);
}

void Dialoguer::on_user(int n) {
  if (n != 0) return;
  eng::Runtime& rt = eng::rt();
  const core::Global& gl = core::g();
  active = 1;
  double f = world_scale();
  double xx = std::round(rt.view.x + 19 * f);
  double yy = std::round(rt.view.y + 20 * f);
  text::Writer* w = nullptr;
  if (side == 0) {
    w = rt.create<text::Writer>(xx + 10 * f, yy - 5 * f);
  } else {
    // In the dark world (f = 2) the bottom writer starts 40 + 300 = 340 px below the view's top,
    // the top one 40 - 10 = 30 px.
    w = rt.create<text::Writer>(xx + 10 * f, yy + 150 * f);
    w->skippable = skippable;
  }
  w->depth = kTextDepth;
  w->rightedge = rt.view.x + dbox_inner_right();
  writer = w->id;
  facechoice(*this);
  w->dialoguer = 1;
  if (gl.fc != 0 && w->originalcharline == 33) w->charline = text::kFaceLine;
}

void Dialoguer::on_draw() {
  if (active != 1) return;
  dbox(*this);
  // Reached only while active is 1, so a box still waiting for its alarm is not closed for lacking
  // a writer.
  if (!eng::rt().find(writer)) eng::rt().destroy(this);
}

void Dialoguer::on_destroy() {
  if (free == 1) core::g().interact = 0;
  eng::rt().destroy(myface);
}

void Dialoguer::fields(eng::FieldSink& f) const {
  f("side", side);
  f("active", active);
  f.handle("writer", writer);
  f.handle("myface", myface);
  f("free", free);
  f("skippable", skippable);
  f("cur_jewel", cur_jewel);
}

}  // namespace dialogue
