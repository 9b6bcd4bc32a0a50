#include "touch/mobile_key.h"

#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/mathx.h"
#include "engine/sprite.h"
#include "engine/system.h"
#include "touch/depth.h"
#include "touch/draw_util.h"

namespace touch {
namespace {

struct Key {
  double MobileKey::*flag;
  double MobileKey::*code;
};
// The seven keys the layout holds, in the order it settles them.
constexpr Key kKeys[] = {
    {&MobileKey::cz, &MobileKey::mk_z_button}, {&MobileKey::cx, &MobileKey::mk_x_button},
    {&MobileKey::cg, &MobileKey::mk_c_button}, {&MobileKey::cu, &MobileKey::mk_up},
    {&MobileKey::cd, &MobileKey::mk_down},     {&MobileKey::cr, &MobileKey::mk_right},
    {&MobileKey::cl, &MobileKey::mk_left},
};

// The three buttons: each owns the whole strip of the screen from its left edge rightward.
struct Strip {
  double left;
  Key key;
};
constexpr Strip kStrips[] = {
    {560, kKeys[0]},
    {480, kKeys[1]},
    {400, kKeys[2]},
};

// The pad's directions, in the order they become a touch's keys; each holds over an arc of
// directions (degrees from the right, counterclockwise), bounds included. Right wraps past 0.
struct Arc {
  double from, to;
  Key key;
};
constexpr Arc kArcs[] = {
    {292.5, 67.5 + 360, kKeys[5]},
    {22.5, 157.5, kKeys[3]},
    {112.5, 247.5, kKeys[6]},
    {202.5, 337.5, kKeys[4]},
};
constexpr double kPadX = 140, kPadY = 360;

bool in_arc(double dir, const Arc& a) {
  for (double d : {dir, dir + 360})
    if (eng::approx_ge(d, a.from) && eng::approx_le(d, a.to)) return true;
  return false;
}

}  // namespace

void MobileKey::on_create() { depth = layout_depth(depth); }

// Keys a touch holds would otherwise stay pressed for good: nothing else releases them.
void MobileKey::on_destroy() {
  for (const Key& k : kKeys)
    if (this->*k.flag == 0.5) eng::keyboard_key_release(static_cast<int>(this->*k.code));
}

void MobileKey::on_step() {
  for (const Key& k : kKeys) this->*k.flag = 1;
  bool pad_free = true;
  for (int i = 0; i < eng::kTouchPoints; ++i) {
    int keys[2] = {0, 0};
    auto take = [&](const Key& k) {
      this->*k.flag = 0.5;
      int code = static_cast<int>(this->*k.code);
      if (keys[0] == 0) keys[0] = code;
      else if (keys[1] == 0) keys[1] = code;
    };
    if (eng::touch_check(i)) {
      double tx = eng::touch_x(i), ty = eng::touch_y(i);
      const Strip* strip = nullptr;
      for (const Strip& s : kStrips)
        if (!strip && tx >= s.left) strip = &s;
      if (strip) {
        take(strip->key);
      } else if (pad_free) {
        pad_free = false;
        double dir = eng::point_direction(kPadX, kPadY, tx, ty);
        for (const Arc& a : kArcs)
          if (in_arc(dir, a)) take(a.key);
      }
    }
    // A finger landing on a key that is already down presses it anew.
    if (eng::touch_check_pressed(i))
      for (int code : keys)
        if (code != 0 && eng::keyboard_check(code)) {
          eng::keyboard_key_release(code);
          eng::keyboard_key_press(code);
        }
  }
  for (const Key& k : kKeys) {
    int code = static_cast<int>(this->*k.code);
    bool held = this->*k.flag == 0.5;
    if (held && !eng::keyboard_check(code)) eng::keyboard_key_press(code);
    if (!held && eng::keyboard_check(code)) eng::keyboard_key_release(code);
  }
}

void MobileKey::on_draw_gui() {
  if (!eng::touch_screen_present()) return;  // no pad over the game of a keyboard player
  DrawStateGuard keep;
  eng::draw_set_alpha(mk_button_alpha);
  struct Button {
    double x1, y1, x2, y2, colour;
  };
  const Button buttons[] = {
      {400, 460, 480, 480, mk_c_color},
      {480, 420, 560, 460, mk_x_color},
      {560, 420, 640, 460, mk_z_color},
  };
  for (const Button& b : buttons) {
    eng::draw_set_colour(static_cast<uint32_t>(b.colour));
    fill_round_rect(b.x1, b.y1, b.x2, b.y2, 8);
  }
  eng::draw_set_alpha(1);
  eng::draw_set_colour(0xFFFFFF);
  eng::draw_sprite_ext(eng::sprite_find("spr_mobilekey"), 0, 76, 296, 2, 2, 0, 0xFFFFFF, 0.41);
}

void MobileKey::fields(eng::FieldSink& f) const {
  f("cz", cz);
  f("cx", cx);
  f("cg", cg);
  f("cu", cu);
  f("cd", cd);
  f("cl", cl);
  f("cr", cr);
  f("mk_z_button", mk_z_button);
  f("mk_x_button", mk_x_button);
  f("mk_c_button", mk_c_button);
  f("mk_up", mk_up);
  f("mk_down", mk_down);
  f("mk_right", mk_right);
  f("mk_left", mk_left);
  f("mk_z_color", mk_z_color);
  f("mk_x_color", mk_x_color);
  f("mk_c_color", mk_c_color);
  f("mk_button_alpha", mk_button_alpha);
}

}  // namespace touch
