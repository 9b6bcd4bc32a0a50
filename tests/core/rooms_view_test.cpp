// Every room of the game draws its world through the view: a shake's swing moves the world on
// the screen, and what is drawn at the view's own place keeps its place there.
#include <gtest/gtest.h>

#include "core/rooms.h"
#include "engine/gfx.h"
#include "engine/runtime.h"

TEST(Rooms, EveryRoomDrawsItsWorldThroughTheView) {
  eng::Runtime& r = eng::rt();
  const int first = r.room_count();
  core::add_rooms();
  ASSERT_GT(r.room_count(), first);
  for (int i = first; i < r.room_count(); ++i) {
    SCOPED_TRACE(r.room_def(i).name);
    eng::View v = r.room_def(i).view;
    v.x += 4;  // a shake's swing
    v.y += 4;
    eng::set_view_transform(v);
    double tx, ty;
    eng::transform_point(v.x, v.y, tx, ty);  // the view's corner is the picture's
    EXPECT_DOUBLE_EQ(tx, 0);
    EXPECT_DOUBLE_EQ(ty, 0);
    eng::transform_point(v.x + v.w, v.y + v.h, tx, ty);  // and the view fills the picture
    EXPECT_DOUBLE_EQ(tx, 640);
    EXPECT_DOUBLE_EQ(ty, 480);
    eng::transform_point(100, 100, tx, ty);  // a world point moves against the swing
    EXPECT_DOUBLE_EQ(tx, (100 - v.x) * 640 / v.w);
  }
  eng::set_gui_transform();
}
