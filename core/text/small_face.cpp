/*
 * Runs a side portrait from its entry to its exit. It is built from one row of the global tables,
 * moves until alarm 0 stops it, and fades in and shows its line from the draw handler. Once
 * finished, the step handler puts a hold on the writer through halt. The writer's confirm calls
 * dismiss(), after which the portrait is gone at once or gains speed step by step.
 */
#include "core/text/small_face.h"

#include <algorithm>

#include "core/globals.h"
#include "core/text/utf8.h"
#include "core/text/writer.h"
#include "core/text/writer_media.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/system.h"

namespace text {

namespace {
// Types that type their line and count as finished only once it is all shown.
bool types_its_line(double type) { return type == 2 || type == 4; }
}  // namespace

SmallFace* SmallFace::summon(int row, const eng::Instance& owner) {
  const core::Global& gl = core::g();
  // A row outside the table is pulled to the nearest end: 12 reads row 9.
  size_t k = static_cast<size_t>(std::clamp(row, 0, 9));
  auto* sf = eng::rt().create<SmallFace>(owner.x + gl.smxx[k], owner.y + gl.smyy[k]);
  sf->writer = owner.id;
  sf->type = gl.smtype[k];
  sf->sprite_index = static_cast<int>(gl.smsprite[k]);
  sf->mystring = gl.smstring[k];
  sf->mycolor = gl.smcolor[k];
  sf->arrival_dir = gl.smdir[k];
  sf->motion_set(gl.smdir[k], gl.smspeed[k]);
  sf->alarm[0] = gl.smalarm[k];
  sf->image_alpha = 0;
  sf->image_speed = 0;
  return sf;
}

void SmallFace::dismiss() {
  dismissed = 1;
  // These two types vanish at once; the others live on and speed up in on_step().
  if (type == 3 || type == 4) {
    eng::rt().destroy(this);
    return;
  }
  set_direction(-arrival_dir);
}

void SmallFace::on_alarm(int n) {
  if (n != 0) return;
  set_speed(0);
  active = 1;
  // Types 2 and 4 get finished from on_draw() instead, when their last character is out.
  if (!types_its_line(type)) finished = 1;
}

void SmallFace::on_step() {
  // Looked up by id on each step, because the writer may have ended meanwhile.
  auto* w = eng::rt().find_as<Writer>(writer);
  if (!w) {
    eng::rt().destroy(this);
    return;
  }
  if (dismissed == 1) {
    set_speed(speed() + 2);
    return;
  }
  // The hold is placed once, so a writer that moves on by itself is not stopped again in its next
  // message. A halt already in force is kept: a text waiting to close with 2 still closes.
  if (finished == 1 && halted == 0) {
    if (w->halt == 0) w->halt = 1;
    halted = 1;
  }
}

void SmallFace::on_draw() {
  image_alpha = std::min(1.0, image_alpha + 0.2);
  eng::draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, 0xFFFFFF, image_alpha);
  const uint32_t colour = static_cast<uint32_t>(mycolor) & 0xFFFFFF;
  if (type == 0 || type == 3) {
    media::line("fnt_main", x + 70, y + 10, mystring, colour, image_alpha);
  } else if (type == 1) {
    if (active == 1 && dismissed == 0) media::line("fnt_main", x + 70, y + 15, mystring, colour, image_alpha);
  } else if (types_its_line(type) && active == 1) {
    // typed counts characters, so the cut is made on code points and cannot split a multi-byte
    // one. An empty line finishes on its first active draw.
    std::u32string line = utf8_decode(mystring);
    if (typed < static_cast<double>(line.size())) typed += 1;
    if (typed >= static_cast<double>(line.size())) finished = 1;
    double jx = eng::random(1), jy = eng::random(1);
    media::line("fnt_main", x + 70 + jx, y + 15 + jy, utf8_encode(line.substr(0, static_cast<size_t>(typed))), colour,
                image_alpha);
  }
}

void SmallFace::fields(eng::FieldSink& f) const {
  f.handle("writer", writer);
  f("type", type);
  f("mystring", mystring);
  f("mycolor", mycolor);
  f("active", active);
  f("finished", finished);
  f("dismissed", dismissed);
  f("typed", typed);
}

}  // namespace text
