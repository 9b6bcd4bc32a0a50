/*
 * Describes the arrow-button layout as constant tables and hands them to the TouchLayout base,
 * which does the work shared with the joystick layout. The arrows are ordinary controls with fixed
 * pictures, so drawing is the only movement step overridden here. Each key covers exactly its
 * control's own area, without bands.
 */
#include "touch/mobile_controls_button.h"

namespace touch {
namespace {

using V = LayoutValues;

// The arrows' corners take the place of the joystick's base position. The joystick type is still
// read and written although the editor rows below offer no way to change it, so the file keeps its
// value.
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
    {"upx", &V::upx},
    {"upy", &V::upy},
    {"downx", &V::downx},
    {"downy", &V::downy},
    {"leftx", &V::leftx},
    {"lefty", &V::lefty},
    {"rightx", &V::rightx},
    {"righty", &V::righty},
    {"button_scale", &V::button_scale},
    {"analog_scale", &V::analog_scale},
    {"joystick_type", &V::joystick_type},
    {"controls_opacity", &V::controls_opacity},
};

// In picking order. Every control is 27 x 29 units, held 13.5, 12.5 units in: the buttons of
// the button scale, the arrows of the analog scale.
enum { kZ, kX, kC, kHeal, kRestart, kUp, kDown, kLeft, kRight };
// Entries must stand in the order of the enum above, because the key table and draw_movement index
// into them; heal comes before restart here, the reverse of the joystick layout. At the default
// scales a button is 81 x 87 and an arrow, at 3.5, is 94.5 x 101.5.
constexpr Control kControls[] = {
    {125, &V::zx, &V::zy, &V::button_scale, 27, 29, 13.5, 12.5, Needs::always, "spr_z_button", 90, false},
    {124, &V::xx, &V::xy, &V::button_scale, 27, 29, 13.5, 12.5, Needs::always, "spr_x_button", 88, false},
    {94, &V::cx, &V::cy, &V::button_scale, 27, 29, 13.5, 12.5, Needs::always, "spr_c_button", 67, false},
    {96, &V::hx, &V::hy, &V::button_scale, 27, 29, 13.5, 12.5, Needs::heal, "spr_button_h", 72, false},
    {101, &V::f2x, &V::f2y, &V::button_scale, 27, 29, 13.5, 12.5, Needs::restart, "spr_button_restart", 113, false},
    {97, &V::upx, &V::upy, &V::analog_scale, 27, 29, 13.5, 12.5, Needs::always, "spr_button_up", 38, true},
    {98, &V::downx, &V::downy, &V::analog_scale, 27, 29, 13.5, 12.5, Needs::always, "spr_button_down", 40, true},
    {99, &V::leftx, &V::lefty, &V::analog_scale, 27, 29, 13.5, 12.5, Needs::always, "spr_button_left", 37, true},
    {100, &V::rightx, &V::righty, &V::analog_scale, 27, 29, 13.5, 12.5, Needs::always, "spr_button_right", 39, true},
};

// Every control has two entries: its handle code, marked false, and the key the game reads, marked
// true. These must match the handle and the shown key in the control table, or a button would not
// light up for the key it presses.
constexpr KeyDef kKeys[] = {
    {"virtual_key_zp", 125, false, kZ, Band::none},
    {"virtual_key_xp", 124, false, kX, Band::none},
    {"virtual_key_cp", 94, false, kC, Band::none},
    {"virtual_key_hp", 96, false, kHeal, Band::none},
    {"virtual_key_restartp", 101, false, kRestart, Band::none},
    {"virtual_key_upp", 97, false, kUp, Band::none},
    {"virtual_key_downp", 98, false, kDown, Band::none},
    {"virtual_key_leftp", 99, false, kLeft, Band::none},
    {"virtual_key_rightp", 100, false, kRight, Band::none},
    {"virtual_key_z", 90, true, kZ, Band::none},
    {"virtual_key_x", 88, true, kX, Band::none},
    {"virtual_key_c", 67, true, kC, Band::none},
    {"virtual_key_h", 72, true, kHeal, Band::none},
    {"virtual_key_restart", 113, true, kRestart, Band::none},
    {"virtual_key_up", 38, true, kUp, Band::none},
    {"virtual_key_down", 40, true, kDown, Band::none},
    {"virtual_key_left", 37, true, kLeft, Band::none},
    {"virtual_key_right", 39, true, kRight, Band::none},
};

constexpr Row kRows[] = {
    {75, &V::button_scale, RowKind::scale},
    {121, &V::analog_scale, RowKind::scale},
    {167, &V::controls_opacity, RowKind::opacity},
};

constexpr Label kLabels[] = {
    {"spr_button_scale", 120.5, 75},
    {"spr_analog_scale", 120.5, 121},
    {"spr_controls_opacity", 106.5, 167},
};

// The table only points at the arrays above; all of them are static, so the reference handed out
// below stays valid for the whole run.
constexpr LayoutTable kTable = {"touchconfig_button.ini", kFileKeys, kControls, kKeys, kRows, kLabels};

}  // namespace

const LayoutTable& button_layout_table() { return kTable; }

MobileControlsButton::MobileControlsButton() : TouchLayout(kTable) {}

void MobileControlsButton::draw_movement() const {
  // This order differs from the table's and decides which arrow is on top where their areas
  // overlap. At the default places up spans x 59 to 153.5 and y 194 to 295.5, so its lower corners
  // overlap left and right, which begin at y 275.
  for (int c : {kLeft, kUp, kRight, kDown}) draw_control(kControls[c]);
}

}  // namespace touch
