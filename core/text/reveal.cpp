#include "core/text/reveal.h"

#include "core/text/markup.h"
#include "core/text/utf8.h"

namespace text {

void reveal_step(RevealState& r, const std::u32string& s, const std::function<void()>& voice) {
  if (r.rate > 2) r.alarm1 = 1;
  else if (r.first_alarm && r.pos >= 2 && voice) voice();
  if (r.pos <= r.length) r.alarm0 = r.rate;
  if (!r.first_alarm) {
    // The writer's very first step: no pauses, waits or breaks are looked for.
    r.pos += char_at(s, 1) == U'\\' ? 3 : 1;
    r.first_alarm = true;
    return;
  }
  char32_t c = char_at(s, r.pos), d = char_at(s, r.pos + 1);
  if (c == U'&') {
    r.pos += 1;
  } else if (c == U'\\') {
    r.pos += 3;
  } else if (c == U'/') {
    r.halt = d == U'%' ? 2 : 1;
    r.alarm0 = -1;
  }
  c = char_at(s, r.pos);
  if (c == U'|') {
    r.pos += 2;
  } else if (c == U'^') {
    auto pause = pause_frames(char_at(s, r.pos + 1));
    r.pos += 2;
    if (r.alarm0 > 0 && pause) r.alarm0 += *pause;
  }
  r.pos += 1;
}

bool blip_due(const std::u32string& s, double pos, double rate) {
  bool slow = rate > 2;
  double at = slow ? pos - 1 : pos;
  char32_t c = char_at(s, at);
  if (c == U'&') {
    if (slow) return false;
    c = char_at(s, at + 1);
  }
  // Past either end there is no character to voice.
  return c != 0 && !blip_silent(c);
}

}  // namespace text
