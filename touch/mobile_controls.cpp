/*
 * Describes the joystick layout as constant tables and adds the one part they cannot express, the
 * moving knob. The tables go to the TouchLayout base through the constructor, and the overrides
 * below place, move, draw and report the knob. Its position is worked out from the base's corner
 * and scale, so it follows any change to them the next time it is placed.
 */
#include "touch/mobile_controls.h"

#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/sprite.h"

namespace touch {
namespace {

using V = LayoutValues;

// Only values listed here are read from and written to the file; the arrow buttons' corners are
// absent, so they keep their defaults through both.
constexpr FileKey kFileKeys[] = {
    {"zx", &V::zx},
    {"zy", &V::zy},
    {"xx", &V::xx},
    {"xy", &V::xy},
    {"cx", &V::cx},
    {"cy", &V::cy},
    {"f2x", &V::f2x},
    {"f2y", &V::f2y},
    {"hx", &V::hx},
    {"hy", &V::hy},
    {"analog_posx", &V::analog_posx},
    {"analog_posy", &V::analog_posy},
    {"button_scale", &V::button_scale},
    {"analog_scale", &V::analog_scale},
    {"joystick_type", &V::joystick_type},
    {"controls_opacity", &V::controls_opacity},
};

// In picking order. Buttons are 27 x 29 units of the button scale and held 13.5, 12.5 units in;
// the joystick's base is 59 units square of its own scale, held at its middle.
enum { kZ, kX, kC, kStick, kRestart, kHeal };
// The touch test below and the control's area share kBase. The stick's grip of 29.5 in the table
// is half of it and has to change along with it.
constexpr double kBase = 59, kKnob = 41;
// Entries must stand in the order of the enum above, since the key table refers to them by index;
// here restart comes before heal. The stick has no sprite and no key to show, because
// draw_movement draws it.
constexpr Control kControls[] = {
    {125, &V::zx, &V::zy, &V::button_scale, 27, 29, 13.5, 12.5, Needs::always, "spr_z_button", 90, false},
    {124, &V::xx, &V::xy, &V::button_scale, 27, 29, 13.5, 12.5, Needs::always, "spr_x_button", 88, false},
    {8, &V::cx, &V::cy, &V::button_scale, 27, 29, 13.5, 12.5, Needs::always, "spr_c_button", 8, false},
    {93, &V::analog_posx, &V::analog_posy, &V::analog_scale, kBase, kBase, 29.5, 29.5, Needs::always, nullptr, 0, true},
    {101, &V::f2x, &V::f2y, &V::button_scale, 27, 29, 13.5, 12.5, Needs::restart, "spr_button_restart", 113, false},
    {96, &V::hx, &V::hy, &V::button_scale, 27, 29, 13.5, 12.5, Needs::heal, "spr_button_h", 72, false},
};

// The rows marked false carry the handle code of their control, so the two tables must agree on
// it. The rows marked true are the keys the game reads. C uses 8 for both purposes. The stick
// alone has several game keys: four bands, plus one area enclosing them all.
constexpr KeyDef kKeys[] = {
    {"virtual_key_zp", 125, false, kZ, Band::none},
    {"virtual_key_xp", 124, false, kX, Band::none},
    {"virtual_key_cp", 8, false, kC, Band::none},
    {"virtual_key_hp", 96, false, kHeal, Band::none},
    {"virtual_key_restartp", 101, false, kRestart, Band::none},
    {"virtual_key_analogp", 93, false, kStick, Band::none},
    {"virtual_key_z", 90, true, kZ, Band::none},
    {"virtual_key_x", 88, true, kX, Band::none},
    {"virtual_key_c", 8, true, kC, Band::none},
    {"virtual_key_h", 72, true, kHeal, Band::none},
    {"virtual_key_restart", 113, true, kRestart, Band::none},
    {"virtual_key_up", 38, true, kStick, Band::up},
    {"virtual_key_right", 39, true, kStick, Band::right},
    {"virtual_key_left", 37, true, kStick, Band::left},
    {"virtual_key_down", 40, true, kStick, Band::down},
    {"virtual_key_analog", 126, true, kStick, Band::whole},
};

constexpr Row kRows[] = {
    {75, &V::button_scale, RowKind::scale},
    {121, &V::analog_scale, RowKind::scale},
    {167, &V::joystick_type, RowKind::type},
    {213, &V::controls_opacity, RowKind::opacity},
};

// Each label's y repeats the y of its row above, so a row and its label have to be moved together.
constexpr Label kLabels[] = {
    {"spr_button_scale", 120.5, 75},
    {"spr_analog_scale", 120.5, 121},
    {"spr_analog_type", 124, 167},
    {"spr_controls_opacity", 106.5, 213},
};

constexpr LayoutTable kTable = {"touchconfig.ini", kFileKeys, kControls, kKeys, kRows, kLabels};

// The code of the "virtual_key_analog" entry: it is down while a touch is anywhere in the area
// around the bands, which tells movement_step that the stick is in use.
constexpr int kStickArea = 126;
// The knob is 41 units wide and follows touch 0 by a point 21 units into it; at rest it sits
// in the middle of the base.
constexpr double kKnobGrip = 21, kKnobRest = (kBase - kKnob) / 2;

}  // namespace

const LayoutTable& joystick_layout_table() { return kTable; }

MobileControls::MobileControls() : TouchLayout(kTable) {}

// Centres the knob: (59 - 41) / 2 is 9 units, so at scale 3.5 it lies 31.5 inside the base's
// corner, at -10.5, 264 for the default place.
void MobileControls::movement_rest() {
  analog_center_x = values.analog_posx + kKnobRest * values.analog_scale;
  analog_center_y = values.analog_posy + kKnobRest * values.analog_scale;
}

void MobileControls::movement_step() {
  if (!eng::keyboard_check(kStickArea)) {
    movement_rest();
    return;
  }
  // A coordinate of touch 0 outside the base keeps the knob's last place on that axis.
  const double as = values.analog_scale, b = kBase * as;
  const double px = values.analog_posx, py = values.analog_posy;
  double tx = eng::touch_x(0), ty = eng::touch_y(0);
  // The axes are tested separately. With the default base, spanning x -42 to 164.5 and y 232.5 to
  // 439, a touch at 200, 300 leaves x alone and sets y to 300 - 73.5 = 226.5.
  if (tx >= px && tx <= px + b) analog_center_x = tx - kKnobGrip * as;
  if (ty >= py && ty <= py + b) analog_center_y = ty - kKnobGrip * as;
}

void MobileControls::draw_movement() const {
  const double as = values.analog_scale, op = values.controls_opacity, look = values.joystick_type;
  // The base goes first so that the knob lies on top of it; both take the same picture frame,
  // scale and opacity.
  eng::draw_sprite_ext(eng::sprite_find("spr_joybase"), look, values.analog_posx, values.analog_posy, as, as, 0,
                       0xFFFFFF, op);
  eng::draw_sprite_ext(eng::sprite_find("spr_joystick"), look, analog_center_x, analog_center_y, as, as, 0, 0xFFFFFF,
                       op);
}

void MobileControls::movement_fields(eng::FieldSink& f) const {
  f("analog_center_x", analog_center_x);
  f("analog_center_y", analog_center_y);
  f("arrowkeys_back_area_size", arrowkeys_back_area_size);
  f("arrowkeys_area_size", arrowkeys_area_size);
}

}  // namespace touch
