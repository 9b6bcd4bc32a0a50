// The reveal step: the first-step rule, pauses, waits, and the blip rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/reveal.h"
#include "core/text/utf8.h"

using text::reveal_step;
using text::RevealState;
using text::utf8_decode;

namespace {

RevealState fresh(const std::u32string& s, double rate) {
  RevealState r;
  r.rate = rate;
  r.length = static_cast<double>(s.size());
  r.alarm0 = rate;
  return r;
}

struct Trace {
  std::vector<double> pos;     // pos after each step
  std::vector<double> frames;  // frame of each step
  int voices = 0;
};

// Runs timer 0 as the runtime does: counts down once per frame and fires at 0.
Trace run(RevealState& r, const std::u32string& s, int frames) {
  Trace t;
  for (int f = 1; f <= frames; ++f) {
    if (r.alarm0 > 0 && --r.alarm0 <= 0) {
      r.alarm0 = -1;
      reveal_step(r, s, [&] { ++t.voices; });
      t.pos.push_back(r.pos);
      t.frames.push_back(f);
    }
  }
  return t;
}

}  // namespace

TEST(RevealStep, FirstStepSkipsALeadingCodeAndLooksForNothing) {
  struct Case {
    const char* text;
    double pos_after;
  } cases[] = {{"abc", 3}, {"\\TXab", 5}, {"^9ab", 3}, {"/ab", 3}, {"&ab", 3}};
  for (const Case& c : cases) {
    auto s = utf8_decode(c.text);
    RevealState r = fresh(s, 1);
    reveal_step(r, s, nullptr);
    EXPECT_EQ(r.pos, c.pos_after) << c.text;
    EXPECT_EQ(r.halt, 0) << c.text;
    EXPECT_EQ(r.alarm0, 1) << c.text;
    EXPECT_TRUE(r.first_alarm);
  }
}

TEST(RevealStep, LaterSteps) {
  struct Case {
    const char* what;
    const char* text;
    double pos;
    double pos_after, halt, alarm0;
  } cases[] = {
      {"a visible character", "xab", 2, 3, 0, 2},
      {"a line break comes with the next character", "x&ab", 2, 4, 0, 2},
      {"a code comes with the next character", "x\\cRab", 2, 6, 0, 2},
      {"a bar pair comes with the character after it", "x||ab", 2, 5, 0, 2},
      {"a pause adds to the running timer", "x^3ab", 2, 5, 0, 2 + 15},
      {"^9 is the longest pause", "x^9ab", 2, 5, 0, 2 + 150},
      {"^0 is no pause", "x^0ab", 2, 5, 0, 2},
      {"a wait stops revealing", "xa/b", 3, 4, 1, -1},
      {"a wait and close", "xa/%", 3, 4, 2, -1},
      {"a wait right after a break shows and goes on", "x&/b", 2, 4, 0, 2},
      {"a Chinese character is one step", "x你好", 2, 3, 0, 2},
  };
  for (const Case& c : cases) {
    auto s = utf8_decode(c.text);
    RevealState r = fresh(s, 2);
    r.first_alarm = true;
    r.pos = c.pos;
    r.alarm0 = -1;
    reveal_step(r, s, nullptr);
    EXPECT_EQ(r.pos, c.pos_after) << c.what;
    EXPECT_EQ(r.halt, c.halt) << c.what;
    EXPECT_EQ(r.alarm0, c.alarm0) << c.what;
  }
}

TEST(RevealStep, APauseNeedsTheTimerRunning) {
  // Past the message's length no step is armed, so a pause found there adds nothing.
  auto s = utf8_decode("xyz^3");
  RevealState r = fresh(s, 2);
  r.first_alarm = true;
  r.length = 3;
  r.pos = 4;
  r.alarm0 = -1;
  reveal_step(r, s, nullptr);
  EXPECT_EQ(r.pos, 7);
  EXPECT_EQ(r.alarm0, -1);
}

TEST(RevealStep, FirstMessagePassesOverAPauseAtIndexTwo) {
  // " ^9 ^8 %": the first step shows " ^", so the ^9 never pauses; ^8 does.
  auto s = utf8_decode(" ^9 ^8 %");
  RevealState r = fresh(s, 1);
  Trace t = run(r, s, 200);
  EXPECT_EQ(t.pos, (std::vector<double>{3, 4, 5, 8, 9, 10}));
  EXPECT_EQ(t.frames, (std::vector<double>{1, 2, 3, 4, 4 + 1 + 90, 96}));
  EXPECT_EQ(t.voices, 5) << "every step after the first calls the voice";
}

TEST(RevealStep, TimelineAtRateTwoWithVoices) {
  // "ab^1c/d": steps every 2 frames; the step that reaches ^1 also shows "c" and the next
  // comes 2 + 5 frames later; the step on "/" halts and arms nothing.
  auto s = utf8_decode("ab^1c/d");
  RevealState r = fresh(s, 2);
  Trace t = run(r, s, 100);
  EXPECT_EQ(t.frames, (std::vector<double>{2, 4, 11}));
  EXPECT_EQ(t.pos, (std::vector<double>{3, 6, 7}));
  EXPECT_EQ(r.halt, 1);
  EXPECT_EQ(t.voices, 2) << "every step but the first voices at rates 1 and 2";
  // From rate 3 up the step arms timer 1 instead.
  RevealState slow = fresh(s, 3);
  slow.first_alarm = true;
  int voices = 0;
  reveal_step(slow, s, [&] { ++voices; });
  EXPECT_EQ(voices, 0);
  EXPECT_EQ(slow.alarm1, 1);
}

TEST(RevealStep, BlipJudgesTheRightCharacter) {
  struct Case {
    const char* text;
    double pos, rate;
    bool blip;
  } cases[] = {
      {"ab", 1, 1, true},   {"a b", 2, 1, false}, {"a&b", 2, 1, true}, {"a& ", 2, 1, false},
      {"a&b", 3, 3, false}, {"ab", 3, 3, true},   {"a%", 2, 2, true},  {"a你", 2, 1, true},
      {"a，", 2, 1, true},  {"a*", 2, 1, false},  {"a|", 2, 1, false}, {"a\\", 2, 1, false},
      {"ab", 3, 1, false},  {"ab", 1, 3, false},  {"a!", 2, 2, false}, {"a^", 2, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(text::blip_due(utf8_decode(c.text), c.pos, c.rate), c.blip) << c.text << " at " << c.pos;
}
