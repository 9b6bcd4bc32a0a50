/*
 * Owns every instance and drives it through rooms and frames. list_ holds the instances in
 * creation order, and by_id_ maps handles to the live ones only. Destroying clears alive_ and
 * drops the handle, while the object stays in list_ until compact() erases it between phases, so
 * loops and handlers can keep raw pointers meanwhile. Room changes, restarts and the end of the
 * game are only recorded when asked for; run_frame() acts on the first two after drawing.
 * Collision queries first compare bounding boxes, then test pixel centres where a precise sprite
 * is involved.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/gfx.h"
#include "engine/mathx.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace eng {

// Built on the first call, so code that runs during static initialisation can already use it.
Runtime& rt() {
  static Runtime r;
  return r;
}

Runtime::Runtime() = default;

// Keeps only the address, so the ClassInfo must outlive the runtime; a second class of the same
// name replaces the first.
void Runtime::register_class(const ClassInfo& c) { classes_[c.name] = &c; }

const ClassInfo* Runtime::find_class(const std::string& name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second;
}

const ClassInfo* Runtime::class_to_make(const std::string& name) {
  const ClassInfo* c = find_class(name);
  // insert() reports true only the first time a name goes in, which limits the report to one per
  // name.
  if (!c && reported_unknown_.insert(name).second) report_problem("unknown class: " + name);
  return c;
}

void Runtime::add_room(RoomDef r) { rooms_.push_back(std::move(r)); }

int Runtime::room_find(const std::string& name) const {
  for (size_t i = 0; i < rooms_.size(); ++i)
    if (rooms_[i].name == name) return static_cast<int>(i);
  return -1;
}

const std::string& Runtime::room_name() const {
  // A static empty string lets the function return a reference even before a room is entered, when
  // room_ is -1.
  static const std::string none;
  return room_ >= 0 && room_ < room_count() ? rooms_[room_].name : none;
}

void Runtime::room_goto(int index) {
  // An index out of range is ignored, which covers the -1 of room_find() for an unknown name and
  // room_goto_next() in the last room. A later valid request in the same frame replaces an earlier
  // one.
  if (index >= 0 && index < room_count()) pending_room_ = index;
}
void Runtime::room_goto(const std::string& name) { room_goto(room_find(name)); }
void Runtime::room_goto_next() { room_goto(room_ + 1); }
void Runtime::room_restart() { pending_room_ = room_; }
void Runtime::game_restart() { restart_requested_ = true; }
void Runtime::game_end() { end_requested_ = true; }

Instance* Runtime::create(const ClassInfo& c, double x, double y) {
  if (!c.make) return nullptr;
  std::unique_ptr<Instance> owned = c.make();
  Instance* inst = owned.get();
  inst->id = ++next_id_;
  inst->x = inst->xstart = inst->xprevious = x;
  inst->y = inst->ystart = inst->yprevious = y;
  inst->serial_ = next_serial_++;
  // Entered in both containers before on_create() runs, so the handler can already find its own
  // instance. If it destroys itself there, the caller still gets a pointer, to an instance no
  // longer alive.
  by_id_[inst->id] = inst;
  list_.push_back(std::move(owned));
  inst->on_create();
  return inst;
}

Instance* Runtime::create_by_name(const std::string& name, double x, double y) {
  const ClassInfo* c = class_to_make(name);
  return c ? create(*c, x, y) : nullptr;
}

void Runtime::destroy(Id id) { destroy(find(id)); }

void Runtime::destroy(Instance* inst) {
  // Makes a repeated destroy harmless, including one from inside on_destroy(), so that handler
  // runs once.
  if (!inst || !inst->alive_) return;
  inst->alive_ = false;  // hidden from every query before its handler runs
  by_id_.erase(inst->id);
  inst->on_destroy();
}

Instance* Runtime::find(Id id) const {
  auto it = by_id_.find(id);
  return it == by_id_.end() ? nullptr : it->second;
}

bool Runtime::exists(const ClassInfo& c) const { return first(c) != nullptr; }

int Runtime::count(const ClassInfo& c) const {
  int n = 0;
  for (const auto& p : list_)
    if (p->alive_ && p->klass().is_a(c)) ++n;
  return n;
}

Instance* Runtime::first(const ClassInfo& c) const { return nth(c, 0); }

// n drops only on a match, because && stops at the first false test. For n = 1 the first match
// lowers it to 0 and the second is returned; a negative n finds nothing.
Instance* Runtime::nth(const ClassInfo& c, int n) const {
  for (const auto& p : list_)
    if (p->alive_ && p->klass().is_a(c) && n-- == 0) return p.get();
  return nullptr;
}

Instance* Runtime::nearest(const ClassInfo& c, double x, double y) const {
  Instance* best = nullptr;
  double bd = std::numeric_limits<double>::infinity();
  for (const auto& p : list_)
    if (p->alive_ && p->klass().is_a(c)) {
      double d = point_distance(x, y, p->x, p->y);
      // The strict comparison leaves the oldest instance as the winner when distances are equal.
      // Distance is measured to the instance's x and y, not to its shape.
      if (d < bd) {
        bd = d;
        best = p.get();
      }
    }
  return best;
}

void Runtime::destroy_all(const ClassInfo& c) {
  // with() fixes its range at the start, so instances that destroy handlers create here survive.
  with(c, [&](Instance& i) { destroy(&i); });
}

std::vector<Instance*> Runtime::live() const {
  std::vector<Instance*> out;
  for (const auto& p : list_)
    if (p->alive_) out.push_back(p.get());
  return out;
}

// ---- collision -------------------------------------------------------------------------

namespace {
// A mask_index of 0 or more overrides the drawn sprite. A sprite without frames counts as no
// shape.
const Sprite* shape_of(const Instance& a) {
  int m = a.mask_index >= 0 ? a.mask_index : a.sprite_index;
  const Sprite* s = sprite_get(m);
  return s && !s->frames.empty() ? s : nullptr;
}
int frame_of(const Instance& a, const Sprite& s) {
  int n = s.frame_count();
  long f = static_cast<long>(std::floor(a.image_index));
  // Wraps in both directions, since % keeps the sign of a negative operand: with 4 frames, -0.5
  // floors to -1, and (-1 + 4) % 4 gives frame 3.
  return static_cast<int>(((f % n) + n) % n);
}
}  // namespace

Runtime::Box Runtime::bbox_at(const Instance& a, double x, double y) const {
  const Sprite* s = shape_of(a);
  if (!s || a.image_xscale == 0 || a.image_yscale == 0) return {0, 0, 0, 0, false};
  double l = s->bbox_left - s->xorigin, t = s->bbox_top - s->yorigin;
  // The sprite's right and bottom are the last pixels inside, so 1 is added to reach the outer
  // edge: left 0 and right 15 make a box 16 wide.
  double r = s->bbox_right + 1 - s->xorigin, b = s->bbox_bottom + 1 - s->yorigin;
  double cx[4] = {l, r, r, l}, cy[4] = {t, t, b, b};
  double rad = degtorad(a.image_angle), c = std::cos(rad), sn = std::sin(rad);
  Box box{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), true};
  for (int i = 0; i < 4; ++i) {
    double sx = cx[i] * a.image_xscale, sy = cy[i] * a.image_yscale;
    // Scaling comes before the turn. With y growing downward, these signs turn counterclockwise on
    // screen: at 90 degrees the offset (1, 0) becomes (0, -1), straight up. The min and max below
    // also put the edges back in order after a negative scale.
    double wx = x + sx * c + sy * sn;
    double wy = y - sx * sn + sy * c;
    box.l = std::min(box.l, wx);
    box.r = std::max(box.r, wx);
    box.t = std::min(box.t, wy);
    box.b = std::max(box.b, wy);
  }
  return box;
}

namespace {
// An instance's shape at a position, for testing many points: the sprite, its frame's mask,
// the turn and the box are found once.
class ShapeAt {
 public:
  // Holds a reference to the instance and pointers into the sprite registry, so it must not
  // outlive the query or a change to the sprites.
  ShapeAt(const Runtime& rt, const Instance& a, double ax, double ay, bool precise) : a_(a), ax_(ax), ay_(ay) {
    s_ = shape_of(a);
    if (!s_) return;
    // Needs both the caller's wish and a precise sprite; otherwise the bounding box stands for the
    // shape.
    exact_ = precise && s_->precise;
    if (!exact_) {
      box_ = rt.bbox_at(a, ax, ay);
      return;
    }
    const size_t f = size_t(frame_of(a, *s_));
    if (f < s_->masks.size()) mask_ = &s_->masks[f];
    if (a.image_angle != 0) {
      double r = degtorad(a.image_angle);
      cos_ = std::cos(r);
      sin_ = std::sin(r);
    }
  }
  bool contains(double px, double py) const {
    if (!s_) return false;
    // Left and top count as inside, right and bottom as outside, so two boxes side by side never
    // share a point.
    if (!exact_) return box_.valid && px >= box_.l && px < box_.r && py >= box_.t && py < box_.b;
    // Local sprite pixel coordinates; a turn is undone counterclockwise on screen (y down).
    double dx = px - ax_, dy = py - ay_;
    if (a_.image_angle != 0) {
      // Reverses the turn of bbox_at(): at 90 degrees the offset (0, -1) goes back to (1, 0). The
      // scale is divided out afterwards, the opposite order to bbox_at().
      double rx = dx * cos_ - dy * sin_;
      double ry = dx * sin_ + dy * cos_;
      dx = rx;
      dy = ry;
    }
    double lx = dx / a_.image_xscale + s_->xorigin, ly = dy / a_.image_yscale + s_->yorigin;
    int ix = static_cast<int>(std::floor(lx)), iy = static_cast<int>(std::floor(ly));
    // Mask pixels outside the sprite's bounding box don't count, even when set.
    if (ix < s_->bbox_left || ix > s_->bbox_right || iy < s_->bbox_top || iy > s_->bbox_bottom) return false;
    // Masks are stored row by row, with the sprite's width as the row length. A position past the
    // end of the mask counts as empty.
    size_t k = size_t(iy) * size_t(s_->width) + size_t(ix);
    return mask_ && k < mask_->size() && (*mask_)[k] != 0;
  }

 private:
  const Instance& a_;
  double ax_, ay_;
  const Sprite* s_ = nullptr;
  bool exact_ = false;
  Runtime::Box box_{};
  const std::vector<uint8_t>* mask_ = nullptr;
  double cos_ = 1, sin_ = 0;
};
}  // namespace

bool Runtime::point_in_shape(const Instance& a, double ax, double ay, double px, double py, bool precise) const {
  return ShapeAt(*this, a, ax, ay, precise).contains(px, py);
}

namespace {
// Pixel centres inside the overlap of two boxes.
template <class F>
bool any_pixel(double l, double t, double r, double b, F&& f) {
  // Starting from the floor can put the first centre outside the overlap, hence the test against l
  // and t: for l = 2.7 it is 2.5 and gets skipped, and 3.5 comes next. An overlap too thin to hold
  // a centre, such as 2.6 to 3.4, yields no hit.
  for (double py = std::floor(t) + 0.5; py < b; py += 1)
    for (double px = std::floor(l) + 0.5; px < r; px += 1)
      if (px >= l && py >= t && f(px, py)) return true;
  return false;
}
}  // namespace

bool Runtime::meets_at(const Instance& a, double ax, double ay, const Instance& b) const {
  Box ba = bbox_at(a, ax, ay), bb = bbox(b);
  // A valid box also means that shape_of() found a sprite, which the dereferences below rely on,
  // and that neither scale is 0, which contains() divides by.
  if (!ba.valid || !bb.valid) return false;
  // Strict comparisons: boxes that only touch along an edge don't meet.
  if (!(ba.l < bb.r && bb.l < ba.r && ba.t < bb.b && bb.t < ba.b)) return false;
  const Sprite* sa = shape_of(a);
  const Sprite* sb = shape_of(b);
  // Between two plain boxes the overlap is the answer. If just one sprite is precise, its pixels
  // are tested against the other's box.
  if (!sa->precise && !sb->precise) return true;
  const ShapeAt at_a(*this, a, ax, ay, true), at_b(*this, b, b.x, b.y, true);
  return any_pixel(std::max(ba.l, bb.l), std::max(ba.t, bb.t), std::min(ba.r, bb.r), std::min(ba.b, bb.b),
                   [&](double px, double py) { return at_a.contains(px, py) && at_b.contains(px, py); });
}

bool Runtime::meets(const Instance& a, const Instance& b) const { return meets_at(a, a.x, a.y, b); }

// Tests self as if it stood at (x, y) and the others where they are. The oldest match wins.
Instance* Runtime::place(const Instance& self, double x, double y, const ClassInfo& c) const {
  for (const auto& p : list_)
    if (p->alive_ && p.get() != &self && p->klass().is_a(c) && meets_at(self, x, y, *p)) return p.get();
  return nullptr;
}

Instance* Runtime::collision_rectangle(double x1, double y1, double x2, double y2, const ClassInfo& c, bool precise,
                                       const Instance* notme) const {
  // The corners name whole pixels, both included, so 1 is added on the far sides: x from 10 to 10
  // covers 10 up to 11.
  double l = std::min(x1, x2), r = std::max(x1, x2) + 1, t = std::min(y1, y2), b = std::max(y1, y2) + 1;
  for (const auto& p : list_) {
    if (!p->alive_ || p.get() == notme || !p->klass().is_a(c)) continue;
    Box bb = bbox(*p);
    if (!bb.valid || !(l < bb.r && bb.l < r && t < bb.b && bb.t < b)) continue;
    const Sprite* s = shape_of(*p);
    if (!precise || !s->precise) return p.get();
    const ShapeAt at(*this, *p, p->x, p->y, true);
    if (any_pixel(std::max(l, bb.l), std::max(t, bb.t), std::min(r, bb.r), std::min(b, bb.b),
                  [&](double px, double py) { return at.contains(px, py); }))
      return p.get();
  }
  return nullptr;
}

Instance* Runtime::collision_point(double px, double py, const ClassInfo& c, bool precise,
                                   const Instance* notme) const {
  // The point names a pixel and is tested at its centre, hence the added 0.5.
  for (const auto& p : list_)
    if (p->alive_ && p.get() != notme && p->klass().is_a(c) &&
        point_in_shape(*p, p->x, p->y, px + 0.5, py + 0.5, precise))
      return p.get();
  return nullptr;
}

// ---- the frame ---------------------------------------------------------------------------

void Runtime::start() {
  frame_ = 0;
  // Throws std::out_of_range if no room has been added.
  enter_room(0);
}

void Runtime::run_phase(Phase p, void (Instance::*h)()) {
  phase_ = p;
  // The size is taken once, so instances created by a handler wait for the next phase. Indexing is
  // needed because such a creation may reallocate list_; the instances themselves don't move.
  size_t n = list_.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* inst = list_[i].get();
    if (inst->alive_) (inst->*h)();
  }
  phase_ = Phase::none;
}

void Runtime::run_alarms() {
  phase_ = Phase::alarm;
  size_t n = list_.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* inst = list_[i].get();
    // Count every alarm down before any fires, so one that a handler sets in this phase
    // waits for the next phase, whatever its number.
    std::array<bool, kAlarms> due{};
    for (int a = 0; a < kAlarms; ++a) {
      if (inst->alarm[a] > 0) {
        // A positive alarm counts down, 0 marks one that is due and -1 one that is idle. An alarm
        // of 2 drops to 1 in the first phase and fires in the second; one set to 0 by hand doesn't
        // fire.
        inst->alarm[a] -= 1;
        if (inst->alarm[a] <= 0) {
          inst->alarm[a] = 0;
          due[a] = true;
        }
      }
    }
    for (int a = 0; a < kAlarms && inst->alive_; ++a) {
      if (!due[a] || inst->alarm[a] != 0) continue;  // set anew by an earlier handler
      // Cleared before the call, so the handler can set the same alarm again without losing the
      // new value.
      inst->alarm[a] = -1;
      inst->on_alarm(a);
    }
  }
  phase_ = Phase::none;
}

void Runtime::run_collisions() {
  phase_ = Phase::collision;
  size_t n = list_.size();
  std::vector<const ClassInfo*> targets;
  for (size_t i = 0; i < n; ++i) {
    Instance* self = list_[i].get();
    if (!self->alive_) continue;
    targets.clear();
    // Only self's handler is called for a pair. The other instance reacts in its own turn, if its
    // own targets include self's class.
    self->collision_targets(targets);
    for (const ClassInfo* c : targets) {
      for (size_t j = 0; j < n && self->alive_; ++j) {
        Instance* other = list_[j].get();
        if (other == self || !other->alive_ || !other->klass().is_a(*c)) continue;
        // Positions are read afresh for each pair, so a handler that moves self affects the tests
        // that follow.
        if (meets(*self, *other)) self->on_collision(*other);
      }
    }
  }
  phase_ = Phase::none;
}

void Runtime::run_animation() {
  phase_ = Phase::animation;
  size_t n = list_.size();
  for (size_t i = 0; i < n; ++i) {
    Instance* inst = list_[i].get();
    if (!inst->alive_) continue;
    const Sprite* s = sprite_get(inst->sprite_index);
    if (!s || s->frames.empty()) continue;
    double count = s->frame_count();
    inst->image_index += inst->image_speed;
    if (inst->image_index >= count) {
      // Subtracting keeps the fraction: with 4 frames, 3.5 + 1 = 4.5 wraps to 0.5. fmod is for
      // speeds that pass more than one full cycle, and even then the end handler runs once.
      inst->image_index -= count;
      if (inst->image_index >= count) inst->image_index = std::fmod(inst->image_index, count);
      inst->on_animation_end();
    } else if (inst->image_index < 0) {
      inst->image_index += count;
      // fmod keeps the minus sign, so count is added again: with 4 frames, -9 becomes -5, then -1,
      // then 3.
      if (inst->image_index < 0) inst->image_index = std::fmod(inst->image_index, count) + count;
      inst->on_animation_end();
    }
  }
  phase_ = Phase::none;
}

void Runtime::run_draw_phase(Phase p, void (Instance::*h)()) {
  phase_ = p;
  std::vector<Instance*> order;
  for (const auto& q : list_)
    if (q->alive_ && q->visible) order.push_back(q.get());
  // Stable, so equal depths keep creation order. Depths are read here once, and a change made by a
  // draw handler counts from the next draw phase.
  std::stable_sort(order.begin(), order.end(),
                   [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
  for (Instance* inst : order)
    if (inst->alive_ && inst->visible) (inst->*h)();
  phase_ = Phase::none;
}

void Runtime::run_frame() {
  ++frame_;
  run_phase(Phase::begin_step, &Instance::on_begin_step);
  run_alarms();
  run_phase(Phase::step, &Instance::on_step);
  run_phase(Phase::motion, &Instance::apply_motion);
  run_collisions();
  run_phase(Phase::end_step, &Instance::on_end_step);
  run_animation();

  frame_begin(background_colour, background_visible);
  set_view_transform(view);
  run_draw_phase(Phase::draw, &Instance::on_draw);
  run_draw_phase(Phase::draw_end, &Instance::on_draw_end);
  set_gui_transform();
  run_draw_phase(Phase::draw_gui, &Instance::on_draw_gui);

  for (auto& f : frame_hooks_) f();

  // A restart takes precedence over a pending room change and drops it. It removes persistent
  // instances too, and runs their room end handlers but not their destroy handlers.
  if (restart_requested_) {
    restart_requested_ = false;
    pending_room_ = -1;
    for (auto& p : list_) {
      if (p->alive_) p->on_room_end();
    }
    for (auto& p : list_) { p->alive_ = false; }
    by_id_.clear();
    compact();
    enter_room(0);
  } else if (pending_room_ >= 0 && !end_requested_) {
    int next = pending_room_;
    // Cleared before the new room is entered, so a room_goto() from its create or start handlers
    // is kept and acted on at the end of the next frame.
    pending_room_ = -1;
    // The filter's result is used without a range check, so it must be a valid room index.
    if (room_filter) next = room_filter(room_, next);
    leave_room();
    enter_room(next);
  }
  compact();
}

void Runtime::leave_room() {
  phase_ = Phase::room;
  size_t n = list_.size();
  for (size_t i = 0; i < n; ++i)
    if (list_[i]->alive_) list_[i]->on_room_end();
  for (auto& p : list_)
    if (p->alive_ && !p->persistent) {
      // Leaving a room is not a destroy: on_destroy() doesn't run. Persistent instances stay in
      // list_ and keep their handles.
      p->alive_ = false;
      by_id_.erase(p->id);
    }
  compact();
  phase_ = Phase::none;
}

void Runtime::enter_room(int index) {
  room_ = index;
  // def refers into rooms_, so no handler or creation code called below may add a room.
  const RoomDef& def = rooms_.at(index);
  // Settings are copied, so changes made during play last only until a room is next entered, the
  // same one included.
  room_width = def.width;
  room_height = def.height;
  room_speed = def.speed;
  background_colour = def.background;
  background_visible = def.draw_background;
  view = def.view;
  phase_ = Phase::room;
  for (const Placement& pl : def.instances) {
    if (const ClassInfo* c = class_to_make(pl.cls)) create(*c, pl.x, pl.y);
  }
  if (def.creation_code) def.creation_code();
  // Counted after the placements and the creation code, so room start reaches those instances as
  // well as the persistent ones carried over.
  size_t n = list_.size();
  for (size_t i = 0; i < n; ++i)
    if (list_[i]->alive_) list_[i]->on_room_start();
  phase_ = Phase::none;
  for (auto& f : room_hooks_) f();
}

void Runtime::compact() {
  // Refuses while a phase is walking list_ by index, since erasing would shift the entries.
  // remove_if keeps the order of the survivors, which the queries rely on as creation order.
  if (phase_ != Phase::none && phase_ != Phase::room) return;
  list_.erase(std::remove_if(list_.begin(), list_.end(), [](const std::unique_ptr<Instance>& p) { return !p->alive_; }),
              list_.end());
}

}  // namespace eng
