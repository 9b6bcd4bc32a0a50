#pragma once
// The reveal step of a writer (its timer 0) and the rule that picks the character a voice
// blip is judged by.
#include <functional>
#include <string>

namespace text {

struct RevealState {
  double pos = 2;  // first character not yet shown
  double halt = 0;
  double length = 0;
  double rate = 1;
  double alarm0 = -1;  // next reveal step
  double alarm1 = -1;  // the blip one frame after a step (rates from 3 up)
  bool first_alarm = false;
};

// One reveal step over message s; `voice` runs where the step blips (rates 1 and 2).
void reveal_step(RevealState& r, const std::u32string& s, const std::function<void()>& voice);

// Whether a blip at `pos` with `rate` sounds, by the character it judges.
bool blip_due(const std::u32string& s, double pos, double rate);

}  // namespace text
