#pragma once
// The values a configurable touch layout keeps in its file: the controls' top-left corners in
// overlay units, their size factors, the joystick's look and the controls' opacity. Each
// layout's file holds its own selection of them (LayoutTable::file_keys).
namespace touch {

struct LayoutValues {
  double zx = 404, zy = 338;                      // Z button
  double xx = 488, xy = 294;                      // X button
  double cx = 573, cy = 253;                      // C button
  double f2x = 5, f2y = 5;                        // restart button
  double hx = 556, hy = 5;                        // heal button
  double analog_posx = -42, analog_posy = 232.5;  // the joystick's base
  double upx = 59, upy = 194;                     // the arrow buttons
  double leftx = -22, lefty = 275;
  double rightx = 140, righty = 275;
  double downx = 59, downy = 356;
  double button_scale = 3;    // size factor of every button
  double analog_scale = 3.5;  // size factor of the joystick or of the arrow buttons
  double joystick_type = 0;   // picture frame of base and knob, 0 or 1
  double controls_opacity = 0.5;
};

// One key of a layout file, section "CONFIG".
struct FileKey {
  const char* key;
  double LayoutValues::*value;
};

}  // namespace touch
