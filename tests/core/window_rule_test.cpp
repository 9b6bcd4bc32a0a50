#include <gtest/gtest.h>

#include "core/window.h"

namespace {

struct DisplayCase {
  int w, h, multiplier;
};

// The scale is the largest k in 2..5 whose 640k x 480k the display beats in both sizes.
TEST(WindowSizeRule, TableOfDisplays) {
  const DisplayCase cases[] = {
      {640, 480, 1},   {800, 600, 1},   {1280, 960, 1},  {1281, 960, 1},  {1280, 961, 1},
      {1281, 961, 2},  {1366, 768, 1},  {1920, 1080, 2}, {1920, 1200, 2}, {1921, 1441, 3},
      {2560, 1440, 2}, {2561, 1921, 4}, {3840, 2160, 4}, {3201, 2401, 5}, {7680, 4320, 5},
      {1920, 480, 1},  {0, 0, 1},       {-5, 2000, 1},   {2561, 1441, 3}, {1921, 1440, 2},
  };
  for (const DisplayCase& c : cases)
    EXPECT_EQ(core::window_size_multiplier(c.w, c.h), c.multiplier) << c.w << " x " << c.h;
}

}  // namespace
