#pragma once
// The behaviour both configurable layouts share: their keys, the settings key that opens,
// steps and saves the editor, the editor itself (picking, dragging, rows, reset) and the
// drawing. A layout class gives its tables (LayoutTable) and whatever its movement control
// needs beyond them.
#include <vector>

#include "engine/instance.h"
#include "touch/layout_table.h"

namespace touch {

// Not a runtime class of its own: each layout is a class of the runtime directly.
class TouchLayout : public eng::Instance {
 public:
  explicit TouchLayout(const LayoutTable& table);

  void on_create() override;
  void on_destroy() override;
  void on_room_start() override;
  void on_step() override;
  void on_draw_gui() override;
  void fields(eng::FieldSink& f) const override;
  // Registers the keys a room start makes, unless they were last registered with a touch screen.
  void arm();

  LayoutValues values;
  double edit = 0;         // 0 playing, 1 editing, 2 editing after a second press
  double active_key = -1;  // handle key of the control being dragged
  double black_fade = 0, text_black_fade = 0;
  int settings_font = 0;  // the editor's numbers: the layer's joystick font

  // Fixed places and looks.
  static constexpr double settx = -50, setty = 5;
  static constexpr double keyboardx = 652, keyboardy = 5;
  static constexpr double settings_num_x = 503, settings_num_y = 6.5;
  static constexpr double button_colour = 16777215;

 protected:
  // Registers, at the current places and sizes, every handle key whose control is present and,
  // while playing, every such game key; each into its own field.
  void register_keys();
  // Hooks for the movement controls: their state at creation and at the start of each step,
  // and their drawing after the buttons and the keyboard pad (by default in table order).
  virtual void movement_rest() {}
  virtual void movement_step() {}
  virtual void draw_movement() const;
  void draw_control(const Control& c) const;
  virtual void movement_fields(eng::FieldSink&) const {}
  const LayoutTable& table() const { return table_; }

 private:
  void delete_layout_keys();  // every game and handle key
  void set_key(int& slot, const Rect& r, int code);
  static void drop_key(int& slot);
  void settings_pressed();
  void editor_step();
  void row_touch(double tx, double ty);
  void draw_editor() const;
  void draw_controls() const;

  const LayoutTable& table_;
  std::vector<int> keys_;  // by table key, -1 when not registered
  int virtual_key_settings_ = -1;
  int virtual_key_keyboard_ = -1;
  bool armed_ = false;  // the keys were last registered with a touch screen present
};

}  // namespace touch
