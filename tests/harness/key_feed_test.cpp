// The scripted input fed frame by frame: in order, the added events let go once applied, and
// the pad's plug followed as the script gives it.
#include <gtest/gtest.h>

#include "app/keyscript.h"
#include "engine/input.h"

namespace {

constexpr int kZ = 'Z', kX = 'X';

app::KeyEvent key(long frame, int vk, bool down) {
  app::KeyEvent e;
  e.frame = frame;
  e.code = vk;
  e.down = down;
  return e;
}

void frame(app::KeyFeed& feed, long f) {
  feed.apply(f);
  eng::input_begin_frame();
}

}  // namespace

TEST(KeyFeed, AddedEventsComeInOrderAfterTheScriptsAndAreLetGo) {
  eng::input_clear_all();
  // The script holds Z at frame 2; later, Z up then down again at 2, and X down then up at 3.
  app::KeyFeed feed({key(2, kZ, true)});
  feed.add(key(3, kX, true));
  feed.add(key(2, kZ, false));
  feed.add(key(3, kX, false));
  feed.add(key(2, kZ, true));
  EXPECT_EQ(feed.added_pending(), 4u);
  frame(feed, 1);
  EXPECT_FALSE(eng::keyboard_check(kZ));
  EXPECT_EQ(feed.added_pending(), 4u) << "nothing of a later frame is fed";
  frame(feed, 2);
  EXPECT_TRUE(eng::keyboard_check(kZ)) << "the last event of the frame counts";
  frame(feed, 3);
  EXPECT_FALSE(eng::keyboard_check(kX));
  EXPECT_EQ(feed.added_pending(), 0u);

  // Many events before one frame: each added without moving the others.
  for (long i = 0; i < 200000; ++i) feed.add(key(4 + i % 2, kX, i % 2 == 0));
  frame(feed, 4);
  EXPECT_TRUE(eng::keyboard_check(kX));
  EXPECT_EQ(feed.added_pending(), 100000u);
  frame(feed, 5);
  EXPECT_FALSE(eng::keyboard_check(kX));
  EXPECT_EQ(feed.added_pending(), 0u);
  eng::input_clear_all();
}
