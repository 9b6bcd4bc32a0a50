#include "core/dialogue/choicers.h"

#include <algorithm>

#include "core/dialogue/conversations.h"
#include "core/dialogue/dialoguer.h"
#include "core/dialogue/face.h"
#include "core/dialogue/placement.h"
#include "core/globals.h"
#include "core/input_slots.h"
#include "core/text/choice_link.h"
#include "engine/font.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace dialogue {

namespace {

constexpr uint32_t kPicked = 65535;  // yellow

// The choice boxes' world scale.
double dar() { return core::g().darkzone + 1; }

int cursor_sprite() { return eng::sprite_find("spr_heartsmall"); }

void draw_cursor(double x, double y) { eng::draw_sprite_ext(cursor_sprite(), 0, x, y, dar(), dar(), 0, 0xFFFFFF, 1); }

// One frame after the answer: the dialogue goes on in the same box with the next entry of the
// conversation table; then every box of the class goes. `remfc` brings back the face that a
// four-way box hid. Without a dialogue box nothing goes on and only this box ends.
void handoff(eng::Instance& self, const double* remfc) {
  eng::Runtime& rt = eng::rt();
  core::Global& gl = core::g();
  if (!d_ex()) {
    rt.destroy(&self);
    return;
  }
  rt.with<Dialoguer>([&](Dialoguer& d) {
    rt.destroy_all<Face>();
    rt.destroy(d.writer);
    if (remfc) gl.fc = *remfc;
    gl.msc += 1;
    text(gl.msc);
    d.on_user(0);
  });
  rt.destroy_all(self.klass());
}

// Sets the answer once the box may choose and nothing was chosen yet.
template <class Box>
void choose(Box& b) {
  if (b.canchoose != 1 || b.choiced != 0) return;
  core::g().choice = b.mychoice;
  b.choiced = 1;
  b.alarm[0] = 1;
}

}  // namespace

// ---- two-way ----

void ChoicerOld::on_create() {
  const eng::View& v = eng::rt().view;
  core::g().choice = -1;
  mychoice = 0;
  canchoose = choiced = 0;
  depth = kTextDepth;
  x = v.x + 89 * dar();
  y = v.y + 210 * dar();
  const Dialoguer* d = eng::rt().first<Dialoguer>();
  if (d ? d->side == 0 : leader_below(130 * dar())) y -= 155 * dar();
  alarm[1] = 3;
}

void ChoicerOld::on_alarm(int n) {
  if (n == 1) canchoose = 1;
  if (n == 0) handoff(*this, nullptr);
}

void ChoicerOld::on_step() {
  if (core::button1_p()) on_user(0);
  if (core::left_p() || core::right_p()) {
    mychoice = mychoice == 0 ? 1 : 0;
    x = eng::rt().view.x + (mychoice == 1 ? 185 : 89) * dar();
  }
}

void ChoicerOld::on_user(int n) {
  if (n == 0) choose(*this);
}

void ChoicerOld::on_draw() { draw_cursor(x, y); }

void ChoicerOld::fields(eng::FieldSink& f) const {
  f("mychoice", mychoice);
  f("canchoose", canchoose);
  f("choiced", choiced);
}

// ---- two to four ----

void ChoicerNeo::on_create() {
  core::Global& gl = core::g();
  const eng::View& v = eng::rt().view;
  remfc = gl.fc;
  gl.fc = 0;
  depth = kTextDepth;
  const Dialoguer* d = eng::rt().first<Dialoguer>();
  // With neither a box nor a leader the options go to the bottom, where a box would be.
  bool bottom = d ? d->side == 1 : !leader_below(130 * dar());
  d_add = bottom ? 155 : 0;
  hx = v.x + 140 * dar();
  hy = v.y + (36 + d_add) * dar();
  mychoice = -1;
  gl.choice = -1;
  canchoose = choiced = candraw = 0;
  alarm[1] = 3;
}

void ChoicerNeo::on_alarm(int n) {
  if (n == 1) canchoose = 1;
  if (n == 0) handoff(*this, &remfc);
}

void ChoicerNeo::on_step() {
  if (canchoose == 1) {
    if (core::button1_p() && mychoice >= 0) on_user(0);
    if (choiced == 0) {
      // The later direction in this list wins when several are held.
      if (core::left_h()) mychoice = 0;
      if (core::right_h() && choicetotal >= 1) mychoice = 1;
      if (core::up_h() && choicetotal >= 2) mychoice = 2;
      if (core::down_h() && choicetotal >= 3) mychoice = 3;
    }
  }
  layout();
  if (mychoice >= 0 && mychoice <= 3) {
    hx = heartx[static_cast<size_t>(mychoice)];
    hy = hearty[static_cast<size_t>(mychoice)];
  }
}

void ChoicerNeo::layout() {
  const core::Global& gl = core::g();
  const eng::View& v = eng::rt().view;
  const double s = dar();
  const int before = eng::draw_get_font();
  eng::draw_set_font(eng::font_find(gl.darkzone == 1 ? "fnt_mainbig" : "fnt_main"));
  auto width = [&](size_t i) { return eng::string_width(gl.choicemsg[i]); };
  const double label_y = v.y + (13 + d_add) * s;
  heartx[0] = v.x + 30 * s;
  hearty[0] = v.y + (34 + d_add) * s;
  // Label 1 ends at the same place whatever its width.
  heartx[1] = v.x + (320 - 30 - 14) * s - width(1);
  hearty[1] = hearty[0];
  // Options 2 and 3 stand centred in the gap between label 0 and heart 1.
  const double r = heartx[0] + 16 * s + width(0);
  double w = width(2) + 16 * s;
  if (choicetotal == 3) w = std::max(w, width(3) + 16 * s);
  heartx[2] = r + (heartx[1] - r) / 2 - w / 2;
  hearty[2] = v.y + (16 + d_add) * s;
  heartx[3] = heartx[2];
  hearty[3] = v.y + (60 + d_add) * s;
  for (size_t i = 0; i < 4; ++i) textx[i] = heartx[i] + 16 * s;
  texty[0] = texty[1] = texty[2] = label_y;
  texty[3] = v.y + (56 + d_add) * s;
  eng::draw_set_font(before);
}

void ChoicerNeo::on_user(int n) {
  if (n == 0) choose(*this);
}

void ChoicerNeo::on_draw() {
  const core::Global& gl = core::g();
  if (candraw == 1) {
    const int before = eng::draw_get_font();
    eng::draw_set_font(eng::font_find(gl.darkzone == 1 ? "fnt_mainbig" : "fnt_main"));
    eng::draw_set_halign(eng::fa_left);
    eng::draw_set_valign(eng::fa_top);
    const size_t last = static_cast<size_t>(std::clamp(choicetotal, 0.0, 3.0));
    for (size_t i = 0; i <= last; ++i) {
      const uint32_t c = static_cast<double>(i) == mychoice ? kPicked : 0xFFFFFF;
      eng::draw_text_colour(textx[i], texty[i], gl.choicemsg[i], c, c, c, c, 1);
    }
    eng::draw_set_font(before);
  }
  draw_cursor(hx, hy);
  candraw = 1;
}

void ChoicerNeo::fields(eng::FieldSink& f) const {
  f("choicetotal", choicetotal);
  f("mychoice", mychoice);
  f("canchoose", canchoose);
  f("choiced", choiced);
  f("remfc", remfc);
  f("d_add", d_add);
  f("heartx", heartx);
  f("hearty", hearty);
  f("textx", textx);
  f("texty", texty);
  f("hx", hx);
  f("hy", hy);
  f("candraw", candraw);
}

}  // namespace dialogue
