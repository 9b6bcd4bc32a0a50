/*
 * Runs an answer list from fade-in to its own destruction. fadebuffer counts down from 10 to open
 * input, FINISH marks the answer as taken, and fadebuffer then counts up to 10 again while the
 * list fades out. The creator fills in labels, positions and YMAX after on_create; the result goes
 * out through the shared `choice`, which is -1 until then.
 */
#include "frontend/contact/device_choice.h"

#include <cmath>

#include "core/flags.h"
#include "core/globals.h"
#include "core/input_slots.h"
#include "engine/font.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace frontend {

namespace {

bool blank(const std::string& label) { return label == " " || label == "\xE3\x80\x80"; }  // or an ideographic space

// Covers 30% of the way per step, 0 to 100 going 30, 51 and on, and lands once within 2.
double glide(double at, double to) {
  if (std::fabs(to - at) <= 2) at = to;
  return at + (to - at) * 0.3;
}

}  // namespace

void DEVICE_CHOICE::on_create() {
  core::g().choice = -1;
  CURY = 0;
  fadebuffer = 10;
  FINISH = 0;
  ONEBUFFER = 0;
}

void DEVICE_CHOICE::on_step() {
  core::Global& gl = core::g();
  // Held until the fade-in ends, so a button press is first taken on the twelfth step.
  if (fadebuffer > 0) ONEBUFFER = 1;
  const int last = static_cast<int>(YMAX) < kRows ? static_cast<int>(YMAX) : kRows - 1;
  if (fadebuffer < 0 && FINISH == 0) {
    int dy = 0;
    if (core::down_p()) dy = 1;
    if (core::up_p()) dy = -1;
    if (dy != 0 && last > 0) {
      int row = static_cast<int>(CURY);
      // Skips blank rows; the bound ends the search when no row has a label.
      for (int tries = 0; tries <= last; ++tries) {
        // The added last + 1 keeps the result from going negative: up from row 0 of 4 gives 3.
        row = ((row + dy) % (last + 1) + last + 1) % (last + 1);
        if (!blank(NAME[row])) break;
      }
      CURY = row;
    }
  }
  const int row = static_cast<int>(CURY) >= 0 && static_cast<int>(CURY) <= last ? static_cast<int>(CURY) : 0;
  HEARTX = glide(HEARTX, NAMEX[row]);
  HEARTY = glide(HEARTY, NAMEY[row]);
  if (FINISH == 0 && core::button1_p() && ONEBUFFER < 0) {
    gl.choice = CURY;
    FINISH = 1;
    ONEBUFFER = 99;
  }
  ONEBUFFER -= 1;
  if (FINISH == 0) fadebuffer -= 1;
  if (FINISH == 1) {
    gl.flag[core::flags::kTextCue] = 1;
    // It has been running on below 0; starting from 0 makes the fade-out ten steps.
    if (fadebuffer < 0) fadebuffer = 0;
    fadebuffer += 1;
    if (fadebuffer >= 10) eng::rt().destroy(this);
  }
}

void DEVICE_CHOICE::on_draw() {
  double fade = (10 - fadebuffer) / 10;
  if (fade > 1) fade = 1;
  if (fade < 0) fade = 0;
  const int soul = eng::sprite_find("IMAGE_SOUL_BLUR");
  if (soul >= 0) eng::draw_sprite_ext(soul, 0, HEARTX - 20, HEARTY, 1, 1, 0, 0xFFFFFF, 0.6 * fade);
  eng::draw_set_font(eng::font_find("fnt_main"));
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_alpha(fade);
  const int last = static_cast<int>(YMAX) < kRows ? static_cast<int>(YMAX) : kRows - 1;
  for (int i = 0; i <= last; ++i) {
    eng::draw_set_colour(i == static_cast<int>(CURY) ? 0x00FFFF : 0xFFFFFF);
    eng::draw_text(NAMEX[i], NAMEY[i], NAME[i]);
  }
  eng::draw_set_alpha(1);
  eng::draw_set_colour(0xFFFFFF);
}

void DEVICE_CHOICE::fields(eng::FieldSink& f) const {
  f("TYPE", TYPE);
  f.texts("NAME", NAME.data(), NAME.size());
  f.nums("NAMEX", NAMEX.data(), NAMEX.size());
  f.nums("NAMEY", NAMEY.data(), NAMEY.size());
  f("XMAX", XMAX);
  f("YMAX", YMAX);
  f("CURX", CURX);
  f("CURY", CURY);
  f("HEARTX", HEARTX);
  f("HEARTY", HEARTY);
  f("xoff", xoff);
  f("yoff", yoff);
  f("fadebuffer", fadebuffer);
  f("ONEBUFFER", ONEBUFFER);
  f("FINISH", FINISH);
}

}  // namespace frontend
