#pragma once
// The instance base every object class derives from, and the class descriptor that
// lets queries by class cover descendants.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

using Id = int64_t;
constexpr Id noone = -4;  // the null handle

class Instance;
class FieldSink;

struct ClassInfo {
  const char* name;
  const ClassInfo* parent;
  std::unique_ptr<Instance> (*make)();
  bool is_a(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->parent)
      if (c == &other) return true;
    return false;
  }
};

// Declares a class of the runtime. Put it first in the class body:
//   class Writer : public eng::Instance { ENG_CLASS(Writer, eng::Instance) ... };
#define ENG_CLASS(Name, Parent)                                                                                      \
 public:                                                                                                             \
  using Super = Parent;                                                                                              \
  static const ::eng::ClassInfo& static_class() {                                                                    \
    static const ::eng::ClassInfo ci{#Name, &Parent::static_class(),                                                 \
                                     []() -> std::unique_ptr<::eng::Instance> { return std::make_unique<Name>(); }}; \
    return ci;                                                                                                       \
  }                                                                                                                  \
  const ::eng::ClassInfo& klass() const override { return static_class(); }                                          \
                                                                                                                     \
 private:

constexpr int kAlarms = 12;

// Built-in motion runs after the step phase, in this order:
//   1. friction: speed moves toward 0 by `friction` (a negative friction adds to |speed|);
//      a speed that would cross 0 stops at 0;
//   2. gravity: `gravity` is added to the motion in `gravity_direction`;
//   3. xprevious/yprevious take x/y, then x += hspeed, y += vspeed.
// speed/direction and hspeed/vspeed are two views of one motion: setting one pair updates
// the other, so the setters below are the only way to change them.
class Instance {
 public:
  virtual ~Instance() = default;
  static const ClassInfo& static_class() {
    static const ClassInfo ci{"Instance", nullptr, nullptr};
    return ci;
  }
  virtual const ClassInfo& klass() const { return static_class(); }
  template <class T>
  bool is() const {
    return klass().is_a(T::static_class());
  }
  bool is(const ClassInfo& c) const { return klass().is_a(c); }

  // Handlers; a class overrides the ones it needs and may call Super::on_x() itself.
  virtual void on_create() {}
  virtual void on_destroy() {}
  virtual void on_begin_step() {}
  virtual void on_alarm(int /*n*/) {}
  virtual void on_step() {}
  virtual void on_collision(Instance& /*other*/) {}
  virtual void on_end_step() {}
  virtual void on_draw() { draw_self(); }
  virtual void on_draw_end() {}
  virtual void on_draw_gui() {}
  virtual void on_user(int /*n*/) {}
  virtual void on_animation_end() {}
  virtual void on_room_start() {}
  virtual void on_room_end() {}
  // Classes whose instances this one has a collision handler for.
  virtual void collision_targets(std::vector<const ClassInfo*>& /*out*/) const {}
  // The class's own fields by name, for the state dump.
  virtual void fields(FieldSink& /*f*/) const {}

  void draw_self() const;

  // Motion.
  double speed() const { return speed_; }
  double direction() const { return direction_; }
  double hspeed() const { return hspeed_; }
  double vspeed() const { return vspeed_; }
  void set_speed(double s);
  void set_direction(double d);
  void set_hspeed(double h);
  void set_vspeed(double v);
  void motion_set(double dir, double spd);
  void motion_add(double dir, double spd);
  void move_towards_point(double tx, double ty, double spd);
  void apply_motion();  // one step of built-in motion, as described above

  // Alive until destroyed; a destroyed instance is skipped by every query at once.
  bool alive() const { return alive_; }
  // Frame number of creation and the phase it was created in, so a phase skips
  // instances created while it runs.
  uint64_t serial() const { return serial_; }

  Id id = noone;
  double x = 0, y = 0, xprevious = 0, yprevious = 0, xstart = 0, ystart = 0;
  double depth = 0;
  bool visible = true;
  bool persistent = false;
  bool solid = false;
  int sprite_index = -1;
  int mask_index = -1;  // -1: the sprite's own mask
  double image_index = 0, image_speed = 1;
  double image_xscale = 1, image_yscale = 1, image_angle = 0;
  uint32_t image_blend = 0xFFFFFF;
  double image_alpha = 1;
  std::array<double, kAlarms> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  double friction = 0, gravity = 0, gravity_direction = 270;

 private:
  friend class Runtime;
  void sync_from_hv();
  void sync_from_sd();
  double speed_ = 0, direction_ = 0, hspeed_ = 0, vspeed_ = 0;
  bool alive_ = true;
  uint64_t serial_ = 0;
};

// Receives a class's fields for the state dump.
class FieldSink {
 public:
  virtual ~FieldSink() = default;
  virtual void num(const char* name, double v) = 0;
  virtual void text(const char* name, const std::string& v) = 0;
  virtual void handle(const char* name, Id v) = 0;
  virtual void nums(const char* name, const double* v, size_t n) = 0;
  virtual void texts(const char* name, const std::string* v, size_t n) = 0;

  void operator()(const char* name, double v) { num(name, v); }
  void operator()(const char* name, int v) { num(name, v); }
  void operator()(const char* name, bool v) { num(name, v ? 1 : 0); }
  void operator()(const char* name, const std::string& v) { text(name, v); }
  template <size_t N>
  void operator()(const char* name, const std::array<double, N>& v) {
    nums(name, v.data(), N);
  }
  template <size_t N>
  void operator()(const char* name, const std::array<std::string, N>& v) {
    texts(name, v.data(), N);
  }
  void operator()(const char* name, const std::vector<double>& v) { nums(name, v.data(), v.size()); }
};

}  // namespace eng
