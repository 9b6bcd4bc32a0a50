// The questionnaire, driven as a player answers it: the modes each answer switches on, the
// answer lists' rules, and which waits a held cancel cuts short.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/support/drive.h"

using testsupport::Drive;
using testsupport::Game;
using testsupport::Json;

namespace {

double contact_state(Drive& d) {
  auto c = d.instances("DEVICE_CONTACT");
  return c.empty() ? -1 : c[0]["fields"]["事件"].num();
}

// Steps until an answer list takes input (its 12th frame), then returns it.
Json ready_list(Drive& d) {
  Json list;
  EXPECT_TRUE(d.step_until(
      [&] {
        auto l = d.instances("DEVICE_CHOICE");
        if (l.empty() || l[0]["fields"]["fadebuffer"].num() >= 0) return false;
        list = l[0];
        return true;
      },
      3000));
  return list;
}

void answer(Drive& d, int row) {
  ready_list(d);
  for (int i = 0; i < row; ++i) {
    d.tap("Down");
    d.step(2);
  }
  d.tap("Z");
  d.step(2);
  ASSERT_TRUE(d.step_until([&] { return d.instances("DEVICE_CHOICE").empty(); }, 100));
}

struct AnswerSet {
  std::array<int, 7> rows;  // warning 1, warning 2, questions 1 to 5
  double hard, solo, speedrun, silly, chaos;
};

}  // namespace

TEST(Questionnaire, AnswersSwitchTheirModesOnAndTheFightStarts) {
  const AnswerSet sets[] = {
      {{0, 0, 0, 0, 0, 0, 0}, 0, 0, 1, 1, 0},
      {{1, 1, 3, 3, 1, 3, 1}, 1, 1, 0, 0, 1},
      {{0, 1, 2, 1, 1, 2, 0}, 1, 0, 0, 0, 0},
  };
  for (const AnswerSet& s : sets) {
    Game g;
    Drive d(g, {"--seed", "3", "--room", "room_contact"});
    d.down("X");  // hurried all the way: the lists still wait for confirm
    d.step();
    for (int row : s.rows) answer(d, row);
    ASSERT_TRUE(d.step_until([&] { return d.room() == "room_cc_joker"; }, 2000));
    const Json gl = d.state()["global"];
    EXPECT_EQ(gl["hard_mode"].num(), s.hard);
    EXPECT_EQ(gl["tarn_solo"].num(), s.solo);
    EXPECT_EQ(gl["speedrun_mode"].num(), s.speedrun);
    EXPECT_EQ(gl["silly_mode"].num(), s.silly);
    EXPECT_EQ(gl["chaos_mode"].num(), s.chaos);
    EXPECT_TRUE(gl["flag"]["6"].is_null()) << "writers can be hurried again in the fight";
    EXPECT_EQ(d.quit(), 0);
  }
}

TEST(Questionnaire, TheListIgnoresAnEarlyConfirmAndWrapsUpward) {
  Game g;
  Drive d(g, {"--seed", "3", "--room", "room_contact"});
  d.down("X");
  ASSERT_TRUE(d.step_until([&] { return !d.instances("DEVICE_CHOICE").empty(); }, 3000));
  d.tap("Z");  // within the list's first frames
  d.step(4);
  EXPECT_EQ(d.global("choice").num(), -1);
  Json list = ready_list(d);
  EXPECT_EQ(list["fields"]["CURY"].num(), 0);
  d.tap("Up");
  d.step(2);
  EXPECT_EQ(d.instances("DEVICE_CHOICE")[0]["fields"]["CURY"].num(), 1) << "up from the first row is the last";
  d.tap("Z");
  d.step(2);
  EXPECT_EQ(d.global("choice").num(), 1);
  EXPECT_EQ(d.quit(), 0);
}

TEST(Questionnaire, HeldCancelCutsTheTimedWaitsButNotTheOneAfterAWarning) {
  // Frames spent in a state, with cancel held or not.
  auto frames_in = [](bool hurry, double state) {
    Game g;
    Drive d(g, {"--seed", "3", "--room", "room_contact"});
    if (hurry) d.down("X");
    long first = -1, last = -1;
    d.step_until(
        [&] {
          const double e = contact_state(d);
          if (e == state && first < 0) first = d.frame();
          if (e == state) last = d.frame();
          if (!d.instances("DEVICE_CHOICE").empty() && d.frame() % 4 == 0) d.tap("Z");
          return first >= 0 && e != state;
        },
        6000);
    d.quit();
    return last - first + 1;
  };
  EXPECT_EQ(frames_in(false, 11), 120);
  EXPECT_LE(frames_in(true, 11), 8) << "the warning's wait is cut to a few frames";
  EXPECT_EQ(frames_in(true, 99), 60) << "the wait after the first answer is never cut";
}
