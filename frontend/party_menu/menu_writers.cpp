/*
 * Shows short-lived feedback above the menu: comment lines that replace those of an earlier use,
 * and heal numbers that float upwards. Both fade by lowering their alpha on each draw and destroy
 * themselves once it falls below zero, so their lifetime is counted in draws.
 */
#include "frontend/party_menu/menu_writers.h"

#include "core/globals.h"
#include "engine/font.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "frontend/party_menu/menu_draw.h"

namespace frontend {

namespace {
constexpr double kWriterDepth = -200;  // in front of the menu
}

void MenuWriter::on_create() {
  depth = kWriterDepth;
  image_blend = party_menu::kWhite;
  image_alpha = 6;
  made = static_cast<double>(eng::rt().frame());
  // Sets the alarm on every line, old and new, so each compares itself with the others.
  eng::rt().with<MenuWriter>([](MenuWriter& w) { w.alarm[0] = 1; });
}

// Lines of one use are made in one frame and stay together; every line of an earlier use goes,
// whichever hero spoke it.
void MenuWriter::on_alarm(int n) {
  if (n != 0) return;
  eng::Runtime& r = eng::rt();
  const double mine = who, born = made;
  r.with<MenuWriter>([mine](MenuWriter& w) { w.testwho = mine; });
  r.with<MenuWriter>([&r, born](MenuWriter& w) {
    // Lines made in the same frame fail the `made < born` test and spare each other, and a line
    // can never remove itself.
    if (w.active == 1 && w.made < born) r.destroy(&w);
  });
  active = 1;
}

void MenuWriter::on_step() {
  // Lines live only while `interact` is 5; menu_dialogue sets 6, which clears them.
  if (core::g().interact != 5) eng::rt().destroy(this);
}

void MenuWriter::on_draw() {
  eng::draw_set_font(eng::font_find("fnt_main"));
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
  eng::draw_text_colour(x, y, msg, party_menu::kWhite, party_menu::kWhite, party_menu::kWhite, party_menu::kWhite,
                        image_alpha > 1 ? 1 : image_alpha);
  image_alpha -= 0.1;
  if (image_alpha < 0) eng::rt().destroy(this);
}

void MenuWriter::fields(eng::FieldSink& f) const {
  f("msg", msg);
  f("who", who);
  f("active", active);
  f("testwho", testwho);
}

void HealWriter::on_create() {
  depth = kWriterDepth;
  // Friction would take 30 frames to stop the rise, but the alpha runs out after about 16 draws,
  // so the number is still moving when it goes. It is fully opaque until the alpha drops below 1.
  set_vspeed(-6);
  friction = 0.2;
  image_alpha = 1.5;
}

void HealWriter::on_draw() {
  eng::draw_set_font(eng::font_find("fnt_mainbig"));
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_top);
  std::string s = "+";
  s += party_menu::whole(healamt);
  eng::draw_text_colour(x, y, s, party_menu::kGreen, party_menu::kGreen, party_menu::kGreen, party_menu::kGreen,
                        image_alpha > 1 ? 1 : image_alpha);
  image_alpha -= 0.1;
  if (image_alpha < 0) eng::rt().destroy(this);
}

void HealWriter::fields(eng::FieldSink& f) const { f("healamt", healamt); }

}  // namespace frontend
