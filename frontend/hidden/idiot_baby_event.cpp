/*
 * Plays one dialogue, waits for its box to disappear, pauses 30 frames, then sets the window
 * caption from the answer flag and changes room. The step handler polls and sets the alarm; the
 * alarm handler finishes the job.
 */
#include "frontend/hidden/idiot_baby_event.h"

#include "core/dialogue/conversations.h"
#include "core/dialogue/dialoguer.h"
#include "core/flags.h"
#include "core/globals.h"
#include "core/window.h"
#include "engine/runtime.h"

namespace frontend {

const char* idiot_baby_caption(double answer) {
  static const char* const kCaptions[] = {"[制杖模式激活]", "[婴儿模式激活]", "[制杖婴儿模式激活]"};
  // Answers other than 1 and 2, such as 0 or 3, fall back to the first caption, which keeps the
  // index within the array.
  const int a = answer == 1 ? 1 : answer == 2 ? 2 : 0;
  return kCaptions[a];
}

void IdiotBabyEvent::on_create() {
  core::windowcaption("");
  core::g().darkzone = 0;  // the call's box at normal scale
  con = 0;
}

void IdiotBabyEvent::on_step() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  if (con == 0) {
    gl.typer = 1;
    gl.fc = 0;
    gl.fe = 0;
    gl.msc = 375;
    dialogue::text(375);
    mydialoguer = r.create<dialogue::Dialoguer>(25, 25)->id;
    con = 1;
  } else if (con == 1 && !r.find(mydialoguer)) {
    alarm[0] = kAfterCall;
    con = 2;
  }
}

void IdiotBabyEvent::on_alarm(int n) {
  if (n != 0) return;
  core::Global& gl = core::g();
  core::windowcaption(idiot_baby_caption(gl.flag[core::flags::kPhoneAnswer]));
  gl.darkzone = 1;
  eng::rt().room_goto("PLACE_LOGO");
}

void IdiotBabyEvent::fields(eng::FieldSink& f) const {
  f("con", con);
  f.handle("mydialoguer", mydialoguer);
}

}  // namespace frontend
