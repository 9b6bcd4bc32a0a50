/*
 * Shows the portrait of the global face and expression and works its mouth. Each step passes the
 * fields through mouth_step, and each draw uses the resulting face_index to choose the picture.
 */
#include "core/dialogue/face.h"

#include "core/dialogue/dialoguer.h"
#include "core/dialogue/portraits.h"
#include "core/globals.h"
#include "engine/gfx.h"

namespace dialogue {

void mouth_step(Mouth& m) {
  m.buffer -= 1;
  if (m.buffer < 0 && m.mouthmove == 1 && m.mouthtimer == 0) m.mouthtimer = 1;
  // At rate 1 a blip sets the timer to 1 and this makes it 2 in the same step: the mouth is open
  // at 2 to 5, shut at 6 to 8 and reset at 9.
  if (m.mouthtimer > 0) m.mouthtimer += m.rate;
  m.face_index = m.mouthtimer >= 1 && m.mouthtimer <= 5 ? 1 : 0;
  if (m.mouthtimer >= 9) {
    m.mouthtimer = 0;
    m.mouthmove = 0;
  }
}

void Face::on_create() {
  nowface = core::g().fc;
  facechange = 2;
  mouthtimer = 0;
  face_index = 0;
  buffer = 4;
  rate = 1;
}

void Face::on_step() {
  Mouth m{mouthmove, mouthtimer, face_index, buffer, rate};
  mouth_step(m);
  mouthmove = m.mouthmove;
  mouthtimer = m.mouthtimer;
  face_index = m.face_index;
  buffer = m.buffer;
}

void Face::on_draw() {
  const core::Global& gl = core::g();
  facechange -= 1;
  // A new face stays hidden for three draws, at 3, 2 and 1, and shows on the fourth.
  if (gl.fc != nowface) facechange = 3;
  if (facechange <= 0) {
    auto p = portrait(gl.fc, gl.fe, face_index, core::at_or(gl.flag, 29, 0), core::at_or(gl.flag, 30, 0));
    if (p) {
      const double f = world_scale();
      eng::draw_sprite_ext(p->sprite, p->frame, x + p->dx * f, y + p->dy * f, f, f, 0, 0xFFFFFF, image_alpha);
    }
  }
  nowface = gl.fc;
}

void Face::fields(eng::FieldSink& f) const {
  Super::fields(f);
  f("nowface", nowface);
  f("facechange", facechange);
  f("mouthtimer", mouthtimer);
  f("face_index", face_index);
  f("buffer", buffer);
  f("rate", rate);
}

}  // namespace dialogue
