#pragma once
// What a configurable touch layout is made of, as tables: its controls, the platform keys it
// registers over them, the editor's rows and labels, and its file. The joystick layout and the
// arrow-button layout are two instances of these tables over one implementation.
#include <span>

#include "touch/layout_values.h"

namespace touch {

// Which switch a control depends on.
enum class Needs { always, heal, restart };

struct Control {
  int handle;  // handle key code: picks the control in the editor
  double LayoutValues::*x, LayoutValues::*y;
  double LayoutValues::*scale;
  double w, h;            // size in units of its scale
  double grip_x, grip_y;  // where touch 0 holds it while dragged, in units of its scale
  Needs needs;
  const char* sprite;  // nullptr: the layout draws it itself
  int shows;           // key whose being down shows picture frame 1
  bool moves;          // a movement control, drawn after the buttons
};

// The joystick's bands around its base, each pressing an arrow key. In units of the joystick's
// scale they reach this far outside the base and this far into it.
enum class Band { none, up, right, left, down, whole };
inline constexpr double kBandOutside = 45;
inline constexpr double kBandInside = 19.675;

struct KeyDef {
  const char* field;  // the layout's field that holds the registered key
  int code;
  bool game;    // registered only while playing (edit 0)
  int control;  // index into the controls: its area, its switch
  Band band;    // Band::none: the control's own area
};

enum class RowKind { scale, type, opacity };

struct Row {
  double y;  // top of the row's minus and plus areas
  double LayoutValues::*value;
  RowKind kind;
};

struct Label {
  const char* sprite;
  double x, y;
};

struct LayoutTable {
  const char* file;
  std::span<const FileKey> file_keys;  // in the file's order
  std::span<const Control> controls;   // in picking order
  std::span<const KeyDef> keys;
  std::span<const Row> rows;
  std::span<const Label> labels;
};

struct Rect {
  double x, y, w, h;
};

// The area of a control, and of a key, at the current values.
Rect control_rect(const Control& c, const LayoutValues& v);
Rect key_rect(const LayoutTable& s, const KeyDef& k, const LayoutValues& v);
// Whether the switches in the global record let the control take part.
bool control_present(const Control& c);

}  // namespace touch
