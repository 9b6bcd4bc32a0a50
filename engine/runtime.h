#pragma once
// The object runtime: instances by handle, the room table, the frame and its phases.
//
// Frame order (Runtime::run_frame):
//   input poll (by the caller), begin step, alarms, step, built-in motion, collisions,
//   end step, animation, draw (depth order), draw end, GUI draw, frame hooks, then a
//   pending room change.
// Rules the game relies on:
//   - an instance created during a phase does not run that phase in that frame, but runs
//     every later phase of the same frame, draw included;
//   - draw phases go from the highest depth to the lowest (lower depth in front); equal
//     depths draw in creation order, the newer on top;
//   - invisible instances run every handler but draw, draw end and GUI draw;
//   - destroying an instance runs its destroy handler at once and hides it from every
//     query at once; its memory lives until the end of the frame, so a handler that
//     destroys its own instance finishes normally;
//   - an alarm set to N fires in the N-th alarm phase after it was set.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/instance.h"

namespace eng {

class JsonWriter;

struct View {
  bool enabled = false;
  double x = 0, y = 0;      // origin in the room
  double w = 640, h = 480;  // size in the room; drawn into the 640x480 picture
  double angle = 0;
};

struct Placement {
  std::string cls;
  double x = 0, y = 0;
};

struct RoomDef {
  std::string name;
  int width = 640, height = 480;
  double speed = 30;
  uint32_t background = 0x000000;
  bool draw_background = true;
  View view;
  std::vector<Placement> instances;
  std::function<void()> creation_code;  // runs after the placed instances' create handlers
};

enum class Phase {
  none,
  create,
  begin_step,
  alarm,
  step,
  motion,
  collision,
  end_step,
  animation,
  draw,
  draw_end,
  draw_gui,
  room
};

class Runtime {
 public:
  Runtime();

  // Classes known by name (for placements and lookups by name).
  void register_class(const ClassInfo& c);
  template <class T>
  void register_class() {
    register_class(T::static_class());
  }
  const ClassInfo* find_class(const std::string& name) const;
  // The class of a name that is to be made (created by name or placed in a room). An unknown
  // name is reported once, so a missing class never leaves a room silently empty.
  const ClassInfo* class_to_make(const std::string& name);

  // Rooms. The table is filled before start(); index 0 is the first room.
  void add_room(RoomDef r);
  int room_count() const { return static_cast<int>(rooms_.size()); }
  int room_find(const std::string& name) const;  // -1 when unknown
  const RoomDef& room_def(int index) const { return rooms_.at(index); }
  int room() const { return room_; }
  const std::string& room_name() const;
  double room_speed = 30;
  int room_width = 640, room_height = 480;
  uint32_t background_colour = 0;
  bool background_visible = true;
  View view;
  void room_goto(int index);  // takes effect at the end of the frame
  void room_goto(const std::string& name);
  void room_goto_next();
  void room_restart();
  void game_restart();  // every instance goes; the first room starts again
  void game_end();      // the run ends at the end of this frame
  bool ending() const { return end_requested_; }
  int pending_room() const { return pending_room_; }

  // Instances.
  Instance* create(const ClassInfo& c, double x, double y);
  template <class T>
  T* create(double x, double y) {
    return static_cast<T*>(create(T::static_class(), x, y));
  }
  Instance* create_by_name(const std::string& name, double x, double y);  // nullptr if unknown
  void destroy(Id id);
  void destroy(Instance* inst);
  Instance* find(Id id) const;  // nullptr for a stale or null handle
  template <class T>
  T* find_as(Id id) const {
    Instance* i = find(id);
    return i && i->is<T>() ? static_cast<T*>(i) : nullptr;
  }

  // Queries by class cover descendants and run in creation order over the instances that
  // exist when the query starts.
  template <class F>
  void with(const ClassInfo& c, F&& f) {
    size_t n = list_.size();
    for (size_t i = 0; i < n; ++i) {
      Instance* inst = list_[i].get();
      if (inst->alive_ && inst->klass().is_a(c)) f(*inst);
    }
  }
  template <class T, class F>
  void with(F&& f) {
    with(T::static_class(), [&](Instance& i) { f(static_cast<T&>(i)); });
  }
  bool exists(const ClassInfo& c) const;
  template <class T>
  bool exists() const {
    return exists(T::static_class());
  }
  int count(const ClassInfo& c) const;
  template <class T>
  int count() const {
    return count(T::static_class());
  }
  Instance* first(const ClassInfo& c) const;  // the oldest live instance
  template <class T>
  T* first() const {
    return static_cast<T*>(first(T::static_class()));
  }
  Instance* nth(const ClassInfo& c, int n) const;
  Instance* nearest(const ClassInfo& c, double x, double y) const;
  void destroy_all(const ClassInfo& c);
  template <class T>
  void destroy_all() {
    destroy_all(T::static_class());
  }
  std::vector<Instance*> live() const;  // every live instance in creation order

  // Collision. Shapes come from the instance's mask (or sprite); a precise mask is tested
  // pixel by pixel after scaling and rotation, otherwise its bounding box is used.
  bool meets(const Instance& a, const Instance& b) const;
  bool meets_at(const Instance& a, double ax, double ay, const Instance& b) const;
  Instance* place(const Instance& self, double x, double y, const ClassInfo& c) const;
  bool place_meeting(const Instance& self, double x, double y, const ClassInfo& c) const {
    return place(self, x, y, c) != nullptr;
  }
  // First instance of the class whose shape meets the rectangle (corners in any order).
  Instance* collision_rectangle(double x1, double y1, double x2, double y2, const ClassInfo& c, bool precise,
                                const Instance* notme) const;
  Instance* collision_point(double px, double py, const ClassInfo& c, bool precise, const Instance* notme) const;
  // World-space bounding box of an instance's shape at its position.
  struct Box {
    double l, t, r, b;
    bool valid;
  };
  Box bbox(const Instance& a) const { return bbox_at(a, a.x, a.y); }
  Box bbox_at(const Instance& a, double x, double y) const;

  // The frame.
  void start();      // enter room 0
  void run_frame();  // one whole frame; input must be polled before
  uint64_t frame() const { return frame_; }
  Phase phase() const { return phase_; }
  // Called after the GUI draw of every frame, before the pending room change.
  void add_frame_hook(std::function<void()> f) { frame_hooks_.push_back(std::move(f)); }
  // Called just before the room changes (after room end events) and after a new room started.
  void add_room_hook(std::function<void()> f) { room_hooks_.push_back(std::move(f)); }

  // Switching off the automatic presentation: an object then presents the frame itself.
  bool auto_present = true;

  // Sees every room change before it happens and may send it elsewhere (test fixtures).
  std::function<int(int from, int to)> room_filter;

  // The game's global record in the state dump (set by the game at start-up).
  std::function<void(JsonWriter&)> global_dumper;

 private:
  void enter_room(int index);
  void leave_room();
  void run_phase(Phase p, void (Instance::*h)());
  void run_draw_phase(Phase p, void (Instance::*h)());
  void run_alarms();
  void run_collisions();
  void run_animation();
  void compact();
  bool point_in_shape(const Instance& a, double ax, double ay, double px, double py, bool precise) const;

  std::vector<std::unique_ptr<Instance>> list_;
  std::map<Id, Instance*> by_id_;
  std::vector<RoomDef> rooms_;
  std::map<std::string, const ClassInfo*> classes_;
  std::set<std::string> reported_unknown_;  // class names already reported as unknown
  std::vector<std::function<void()>> frame_hooks_;
  std::vector<std::function<void()>> room_hooks_;
  Id next_id_ = 100000;
  uint64_t frame_ = 0;
  uint64_t next_serial_ = 1;
  Phase phase_ = Phase::none;
  int room_ = -1;
  int pending_room_ = -1;
  bool restart_requested_ = false;
  bool end_requested_ = false;
};

// The one runtime of the process.
Runtime& rt();

}  // namespace eng
