// Collision by bounding box and pixel-exact against masks that scale and turn.
#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "engine/sprite.h"

namespace {

class Box : public eng::Instance {
  ENG_CLASS(Box, eng::Instance)
};

class Toucher : public eng::Instance {
  ENG_CLASS(Toucher, eng::Instance)
 public:
  int hits = 0;
  void collision_targets(std::vector<const eng::ClassInfo*>& out) const override {
    out.push_back(&Box::static_class());
  }
  void on_collision(eng::Instance&) override { ++hits; }
};

// A 10x10 sprite with only its left column solid (and one pixel at the top right, so the
// box spans the whole sprite), the origin at its centre.
int left_bar_sprite(bool precise) {
  eng::Sprite s;
  s.name = precise ? "test_bar_precise" : "test_bar_box";
  s.precise = precise;
  s.xorigin = 5;
  s.yorigin = 5;
  eng::Image im(10, 10, 0);
  for (int y = 0; y < 10; ++y) im.at(0, y) = 0xFFFFFFFF;
  im.at(9, 0) = 0xFFFFFFFF;
  s.frames.push_back(im);
  return eng::sprite_add(s);
}

int dot_sprite() {
  eng::Sprite s;
  s.name = "test_dot";
  s.frames.emplace_back(1, 1, 0xFFFFFFFF);
  return eng::sprite_add(s);
}

class Collision : public ::testing::Test {
 protected:
  void SetUp() override {
    r = std::make_unique<eng::Runtime>();
    eng::RoomDef a;
    a.name = "a";
    r->add_room(a);
    r->start();
  }
  std::unique_ptr<eng::Runtime> r;
};

TEST_F(Collision, BoxAndPreciseDifferInsideTheBox) {
  auto* bar_box = r->create<Box>(100, 100);
  bar_box->sprite_index = left_bar_sprite(false);
  auto* bar_px = r->create<Box>(300, 100);
  bar_px->sprite_index = left_bar_sprite(true);
  auto* dot = r->create<Toucher>(0, 0);
  dot->sprite_index = dot_sprite();
  // The dot in the sprite's right half: inside both boxes, outside the precise shape.
  EXPECT_TRUE(r->meets_at(*dot, 102, 100, *bar_box));
  EXPECT_FALSE(r->meets_at(*dot, 302, 100, *bar_px));
  // On the left column both meet.
  EXPECT_TRUE(r->meets_at(*dot, 295, 100, *bar_px));
  EXPECT_FALSE(r->meets_at(*dot, 294, 100, *bar_px));
}

TEST_F(Collision, PreciseMaskScalesAndTurns) {
  auto* bar = r->create<Box>(300, 100);
  bar->sprite_index = left_bar_sprite(true);
  auto* dot = r->create<Toucher>(0, 0);
  dot->sprite_index = dot_sprite();
  bar->image_xscale = -1;  // mirrored: the solid column is now on the right
  EXPECT_FALSE(r->meets_at(*dot, 295, 100, *bar));
  EXPECT_TRUE(r->meets_at(*dot, 304, 100, *bar));
  bar->image_xscale = 2;  // doubled: the column spans x 290..291
  EXPECT_TRUE(r->meets_at(*dot, 290, 100, *bar));
  EXPECT_TRUE(r->meets_at(*dot, 291, 100, *bar));
  EXPECT_FALSE(r->meets_at(*dot, 292, 100, *bar));
  bar->image_xscale = 1;
  bar->image_angle = 90;  // turned counterclockwise: the left column becomes the bottom row
  EXPECT_TRUE(r->meets_at(*dot, 300, 104, *bar));
  EXPECT_FALSE(r->meets_at(*dot, 295, 100, *bar));
}

TEST_F(Collision, EventsQueriesAndRectangles) {
  auto* bar = r->create<Box>(100, 100);
  bar->sprite_index = left_bar_sprite(true);
  auto* t = r->create<Toucher>(95, 100);
  t->sprite_index = dot_sprite();
  r->run_frame();
  EXPECT_EQ(t->hits, 1);
  t->x = 102;
  r->run_frame();
  EXPECT_EQ(t->hits, 1);
  EXPECT_TRUE(r->place_meeting(*t, 95, 103, Box::static_class()));
  EXPECT_FALSE(r->place_meeting(*t, 50, 50, Box::static_class()));
  // Rectangles with reversed corners find the same instance.
  EXPECT_EQ(r->collision_rectangle(110, 110, 90, 90, Box::static_class(), false, nullptr), bar);
  EXPECT_EQ(r->collision_rectangle(97, 97, 104, 104, Box::static_class(), true, nullptr), nullptr);
  EXPECT_EQ(r->collision_rectangle(94, 97, 96, 98, Box::static_class(), true, nullptr), bar);
  EXPECT_EQ(r->collision_point(95, 100, Box::static_class(), true, nullptr), bar);
  EXPECT_EQ(r->collision_point(96, 100, Box::static_class(), true, nullptr), nullptr);
}

}  // namespace
