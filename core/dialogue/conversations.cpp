#include "core/dialogue/conversations.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "core/flags.h"
#include "core/globals.h"
#include "core/sound.h"
#include "core/text/subst.h"

namespace dialogue {

namespace {

// The phone call: the ring, three lines and a three-way choice. The labels "#1" and "#2" sit one
// line lower at the left and right, "3" on the top line in the middle.
constexpr std::array<const char*, 4> kCallLabels = {"#1", "#2", "3", " "};
constexpr std::array<const char*, 5> kCall = {
    "*(铃铃^1，铃铃…)/",
    "*你好。/",
    "*你已拨打智障婴儿热线。/",
    "*请按1表示智障^1，2表示婴儿^1，&*或3表示智障婴儿。/",
    "\\C3 ",
};

// The answer, by flag[7243]: slot 0 repeats it back and slot 7 echoes it.
constexpr std::array<const char*, 3> kAnswerHeard = {
    "*啊^1，你是个智障？/",
    "*啊^1，你是个婴儿？/",
    "*啊^1，你是个智障婴儿？/",
};
constexpr std::array<const char*, 3> kAnswerEcho = {
    "*即使有时会让你觉得自己像个智障。/",
    "*即使有时会让你觉得自己像个婴儿。/",
    "*即使有时会让你觉得自己像个智障婴儿。/",
};
constexpr std::array<const char*, 12> kAnswer = {
    "",  // by the answer: kAnswerHeard
    "*噢…/",
    "*…/",
    "*好吧^3，如果这能让你感觉好一点…/",
    "*就让我这么说吧…/",
    "*生活有时会很艰难^3，你懂吗？/",
    "*所以^2，走捷径没什么丢脸的。/",
    "",  // by the answer: kAnswerEcho
    "*…/",
    "*还有^2，说实话^3,我也一样。/",
    "*让我们尽力吧^3，行吗？/",
    "*(嘀…)/%",
};

void phone_call() {
  core::Global& gl = core::g();
  for (size_t i = 0; i < kCallLabels.size(); ++i) gl.choicemsg[i] = kCallLabels[i];
  core::snd_play(core::sound_index("snd_phone"));
  for (size_t i = 0; i < kCall.size(); ++i) gl.msg[i] = kCall[i];
}

void phone_answer() {
  core::Global& gl = core::g();
  const double answer = gl.choice == 0 ? 0 : gl.choice == 1 ? 1 : 2;
  gl.flag[core::flags::kPhoneAnswer] = answer;
  const size_t a = static_cast<size_t>(answer);
  for (size_t i = 0; i < kAnswer.size(); ++i) gl.msg[i] = kAnswer[i];
  gl.msg[0] = kAnswerHeard[a];
  gl.msg[7] = kAnswerEcho[a];
}

// A number as a message shows it: whole numbers without a fraction.
std::string number_text(double v) {
  char buf[32];
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) std::snprintf(buf, sizeof buf, "%.0f", v);
  else std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

void store(double n, const std::string& s) {
  if (std::string* slot = core::slot(core::g().msg, n)) *slot = s;
}

}  // namespace

void text(double id) {
  if (id == 375) phone_call();
  else if (id == 376) phone_answer();
}

void obeface(double n, double e) { store(n, get_subst_string("\\TX \\F0 \\E~1 \\FR \\TR %", {number_text(e)})); }

void wenface(double n, double e) { store(n, get_subst_string("\\TX \\F0 \\E~1 \\FS \\TS %", {number_text(e)})); }

void noface(double n) { store(n, "\\TX \\F0 \\T0 %"); }

}  // namespace dialogue
