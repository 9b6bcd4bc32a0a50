// The frame rules the game's frame counts rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/sprite.h"

namespace {

// Steps an eng::Runtime frame by frame and checks what its instances did. Logger's handlers append
// "tag:event" to one shared log, which SetUp empties and points at a fresh runtime for. Tests
// create instances, clear the log again to drop the creation entries, call run_frame and compare
// what was written. Handlers that must create or destroy instances reach the runtime through a
// global pointer, since they get no reference to the fixture. The motion and animation tests read
// instance fields instead of the log.
std::vector<std::string> g_log;
eng::Runtime* g_rt = nullptr;

class Logger : public eng::Instance {
  ENG_CLASS(Logger, eng::Instance)
 public:
  // Read at the time of logging. on_create runs inside create<>(), before the caller can change
  // the tag, so a creation is logged as "L:create" whatever tag follows.
  std::string tag = "L";
  void log(const std::string& what) { g_log.push_back(tag + ":" + what); }
  void on_create() override { log("create"); }
  void on_destroy() override { log("destroy"); }
  void on_begin_step() override { log("begin"); }
  void on_alarm(int n) override { log("alarm" + std::to_string(n)); }
  void on_step() override { log("step"); }
  void on_end_step() override { log("end"); }
  void on_draw() override { log("draw"); }
  void on_draw_end() override { log("drawend"); }
  void on_draw_gui() override { log("gui"); }
  void on_room_start() override { log("roomstart"); }
  void on_room_end() override { log("roomend"); }
};

// Adds no behaviour; it gives the class queries a descendant of Logger to count.
class Child : public Logger {
  ENG_CLASS(Child, Logger)
};

// Shares only the eng::Instance base with Logger, so Logger queries must pass it over. It logs
// nothing.
class Other : public eng::Instance {
  ENG_CLASS(Other, eng::Instance)
};

// Makes a Logger tagged "new" during its step on the first frame.
class Spawner : public Logger {
  ENG_CLASS(Spawner, Logger)
 public:
  // Limits the spawning to one instance; without it the second frame would mix a newcomer's
  // entries with those of the first "new" instance.
  bool done = false;
  void on_step() override {
    Logger::on_step();
    if (done) return;
    done = true;
    auto* n = g_rt->create<Logger>(0, 0);
    n->tag = "new";
  }
};

class SelfDestroyer : public Logger {
  ENG_CLASS(SelfDestroyer, Logger)
 public:
  void on_step() override {
    // on_destroy runs within this call, so "destroy" is logged before "after-destroy". The next
    // line still reads the tag, so the object has to outlive its own handler. Logger::on_step is
    // not called, hence no "step" entry.
    g_rt->destroy(this);
    log("after-destroy");  // the rest of the handler still runs
  }
};

class FrameRules : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    r = std::make_unique<eng::Runtime>();
    g_rt = r.get();
    eng::RoomDef a;
    a.name = "a";
    eng::RoomDef b;
    b.name = "b";
    // Rooms are numbered in the order added: "a" is 0, where start() begins, and "b" is 1, the
    // target of the room change test.
    r->add_room(a);
    r->add_room(b);
    r->start();
  }
  std::unique_ptr<eng::Runtime> r;
};

// Returns the events of one tag in log order, without the prefix: for "new", "new:end" becomes
// "end". The colon in the comparison keeps a tag from matching a longer one that begins with it.
std::vector<std::string> only(const std::string& tag) {
  std::vector<std::string> out;
  for (const auto& s : g_log)
    if (s.rfind(tag + ":", 0) == 0) out.push_back(s.substr(tag.size() + 1));
  return out;
}

TEST_F(FrameRules, PhasesRunInOrderAndCreateRunsInsideCreate) {
  auto* l = r->create<Logger>(0, 0);
  EXPECT_EQ(g_log.back(), "L:create");  // before create() returns
  l->alarm[0] = 1;
  g_log.clear();
  r->run_frame();
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"L:begin", "L:alarm0", "L:step", "L:end", "L:draw", "L:drawend", "L:gui"}));
}

TEST_F(FrameRules, InstanceMadeInStepSkipsThatPhaseButRunsLaterOnesAndDraws) {
  r->create<Spawner>(0, 0)->tag = "S";
  g_log.clear();
  r->run_frame();
  // No "create" here, because that entry was logged under the default tag.
  EXPECT_EQ(only("new"), (std::vector<std::string>{"end", "draw", "drawend", "gui"}));
  g_log.clear();
  r->run_frame();
  EXPECT_EQ(only("new"), (std::vector<std::string>{"begin", "step", "end", "draw", "drawend", "gui"}));
}

TEST_F(FrameRules, DrawOrderIsDepthThenCreationNewerOnTop) {
  auto* a = r->create<Logger>(0, 0);
  a->tag = "a";
  a->depth = 0;
  auto* b = r->create<Logger>(0, 0);
  b->tag = "b";
  b->depth = 10;
  auto* c = r->create<Logger>(0, 0);
  c->tag = "c";
  c->depth = 0;
  auto* d = r->create<Logger>(0, 0);
  d->tag = "d";
  d->depth = -5;
  g_log.clear();
  r->run_frame();
  std::vector<std::string> draws;
  // Matches the ending ":draw" exactly, so "b:drawend" is left out. Taking one character as the
  // tag works because the tags here are single letters.
  for (const auto& s : g_log)
    if (s.size() > 5 && s.substr(s.size() - 5) == ":draw") draws.push_back(s.substr(0, 1));
  EXPECT_EQ(draws, (std::vector<std::string>{"b", "a", "c", "d"}));
}

TEST_F(FrameRules, InvisibleSkipsOnlyDrawHandlers) {
  auto* l = r->create<Logger>(0, 0);
  l->visible = false;
  // An alarm is armed to show that alarms keep running on an invisible instance.
  l->alarm[3] = 1;
  g_log.clear();
  r->run_frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"L:begin", "L:alarm3", "L:step", "L:end"}));
}

TEST_F(FrameRules, SelfDestroyFinishesHandlerAndIsGoneForEveryQueryAtOnce) {
  auto* s = r->create<SelfDestroyer>(0, 0);
  // Copied now because the instance must not be read through its pointer once the frame has
  // removed it.
  eng::Id id = s->id;
  g_log.clear();
  r->run_frame();
  EXPECT_EQ(g_log, (std::vector<std::string>{"L:begin", "L:destroy", "L:after-destroy"}));
  EXPECT_EQ(r->find(id), nullptr);
  EXPECT_FALSE(r->exists<Logger>());
  EXPECT_EQ(r->count<Logger>(), 0);
}

TEST_F(FrameRules, DestroySeenByQueriesAtOnceAndHandlesGoStale) {
  auto* a = r->create<Logger>(0, 0);
  auto* b = r->create<Child>(5, 0);
  r->create<Other>(0, 0);
  EXPECT_EQ(r->count<Logger>(), 2);  // descendants count
  EXPECT_EQ(r->count<Child>(), 1);
  eng::Id bid = b->id;
  r->destroy(bid);
  EXPECT_EQ(r->count<Logger>(), 1);
  EXPECT_EQ(r->first<Logger>(), a);
  EXPECT_EQ(r->find(bid), nullptr);
  // The id belongs to a live Logger, but a Logger is not a Child, so the typed lookup gives null.
  EXPECT_EQ(r->find_as<Child>(a->id), nullptr);  // wrong class
  int seen = 0;
  r->with<Logger>([&](Logger&) { ++seen; });
  EXPECT_EQ(seen, 1);
  r->destroy_all<Logger>();
  EXPECT_FALSE(r->exists<Logger>());
  EXPECT_TRUE(r->exists<Other>());
  r->run_frame();
  EXPECT_EQ(r->find(bid), nullptr);  // still stale after the memory is gone
  EXPECT_EQ(r->find(eng::noone), nullptr);
}

TEST_F(FrameRules, AlarmFiresInTheNthAlarmPhaseAfterBeingSet) {
  for (int n : {1, 2, 5}) {
    auto* l = r->create<Logger>(0, 0);
    l->alarm[0] = n;
    int fired_at = -1;
    // Eight frames go past the largest setting, 5, and fired_at keeps the last firing, so a late
    // or repeated alarm would also fail the check.
    for (int f = 1; f <= 8; ++f) {
      g_log.clear();
      r->run_frame();
      for (const auto& s : g_log)
        if (s == "L:alarm0") fired_at = f;
    }
    EXPECT_EQ(fired_at, n) << "alarm set to " << n;
    r->destroy(l);
  }
}

// Its alarm 0 sets alarm 1, as a typewriter arms the blip that follows a step.
class Chainer : public Logger {
  ENG_CLASS(Chainer, Logger)
 public:
  // Value given to alarm 1 when alarm 0 fires; -1 leaves it switched off.
  double next = 1;
  void on_alarm(int n) override {
    Logger::on_alarm(n);
    if (n == 0) alarm[1] = next;
  }
};

TEST_F(FrameRules, AnAlarmSetByAnotherAlarmCountsFromTheNextPhase) {
  struct Case {
    double alarm1_before, set_to;
    int fires_at;  // frame of alarm 1, alarm 0 firing at frame 1
  } cases[] = {{-1, 1, 2}, {-1, 3, 4}, {1, 2, 3}, {1, -1, -1}};
  // Alarm 0 fires in frame 1 and overwrites alarm 1 before its turn in that phase. Set to 3, it
  // fires in frame 1 + 3 = 4. In the third case it was due in frame 1 but is put off to 1 + 2 = 3;
  // in the fourth it is cancelled and never fires.
  for (const Case& c : cases) {
    auto* l = r->create<Chainer>(0, 0);
    l->alarm[0] = 1;
    l->alarm[1] = c.alarm1_before;
    l->next = c.set_to;
    int fired_at = -1;
    for (int f = 1; f <= 6; ++f) {
      g_log.clear();
      r->run_frame();
      for (const auto& s : g_log)
        if (s == "L:alarm1") fired_at = f;
    }
    EXPECT_EQ(fired_at, c.fires_at) << "alarm 1 at " << c.alarm1_before << ", set to " << c.set_to;
    r->destroy(l);
  }
}

TEST_F(FrameRules, RoomChangeAtFrameEndKeepsPersistentInstances) {
  auto* stay = r->create<Logger>(0, 0);
  stay->tag = "stay";
  stay->persistent = true;
  auto* go = r->create<Logger>(0, 0);
  go->tag = "go";
  eng::Id go_id = go->id, stay_id = stay->id;
  r->room_goto(1);
  EXPECT_EQ(r->room(), 0);  // not yet
  g_log.clear();
  r->run_frame();
  EXPECT_EQ(r->room(), 1);
  // The leaving instance gets a full frame and then "roomend", but no "destroy": a room change
  // removes it without calling on_destroy.
  EXPECT_EQ(only("go"), (std::vector<std::string>{"begin", "step", "end", "draw", "drawend", "gui", "roomend"}));
  EXPECT_EQ(only("stay").back(), "roomstart");
  EXPECT_EQ(r->find(go_id), nullptr);
  EXPECT_NE(r->find(stay_id), nullptr);
  r->room_restart();
  r->run_frame();
  EXPECT_EQ(r->room(), 1);
  EXPECT_NE(r->find(stay_id), nullptr);
}

TEST_F(FrameRules, MotionOrderFrictionGravityThenPosition) {
  auto* o = r->create<Other>(0, 0);
  // Speed 5 less friction 1 leaves 4, and the move then uses that 4. Moving first would put x at
  // 5.
  o->motion_set(0, 5);
  o->friction = 1;
  r->run_frame();
  EXPECT_DOUBLE_EQ(o->x, 4);  // friction first
  EXPECT_DOUBLE_EQ(o->speed(), 4);
  o->friction = 10;
  r->run_frame();
  EXPECT_DOUBLE_EQ(o->speed(), 0);  // does not reverse
  EXPECT_DOUBLE_EQ(o->x, 4);
  o->friction = 0;
  o->gravity = 0.5;
  o->gravity_direction = 270;
  r->run_frame();
  EXPECT_DOUBLE_EQ(o->y, 0.5);  // gravity before the move
  EXPECT_DOUBLE_EQ(o->direction(), 270);
  o->gravity = 0;
  // The two setters replace both components, so nothing of the gravity speed remains: 3 and -4
  // give a speed of 5.
  o->set_hspeed(3);
  o->set_vspeed(-4);
  EXPECT_DOUBLE_EQ(o->speed(), 5);
  o->friction = -1;  // negative friction speeds up
  r->run_frame();
  EXPECT_DOUBLE_EQ(o->speed(), 6);
}

class Anim : public eng::Instance {
  ENG_CLASS(Anim, eng::Instance)
 public:
  int ends = 0;
  void on_animation_end() override { ++ends; }
};

int three_frame_sprite() {
  eng::Sprite s;
  s.name = "test_three_frames";
  for (int i = 0; i < 3; ++i) s.frames.emplace_back(2, 2, 0xFFFFFFFF);
  return eng::sprite_add(s);
}

TEST_F(FrameRules, AnimationWrapsAndSignalsEnd) {
  auto* a = r->create<Anim>(0, 0);
  a->sprite_index = three_frame_sprite();
  a->image_speed = 1;
  std::vector<double> seen;
  for (int i = 0; i < 4; ++i) {
    r->run_frame();
    seen.push_back(a->image_index);
  }
  // The third frame takes the index from 2 to 3, past the last picture, so it wraps to 0 and
  // counts one end.
  EXPECT_EQ(seen, (std::vector<double>{1, 2, 0, 1}));
  EXPECT_EQ(a->ends, 1);
  a->image_speed = -1;
  // Playing backwards, 0 - 1 = -1 wraps to the last picture, 2, and this counts as an end as well.
  a->image_index = 0;
  r->run_frame();
  EXPECT_DOUBLE_EQ(a->image_index, 2);
  EXPECT_EQ(a->ends, 2);
}

}  // namespace
