/*
 * Plays the call as a state machine on con, where each firing of alarm 0 adds 1. The alarm is set
 * to 40 for the pause, then to 200 for the ring. At the end it opens a Dialoguer and leaves
 * interact at 6, so DarkController reopens the menu once the box is gone.
 */
#include "frontend/party_menu/dark_phone_event.h"

#include "core/dialogue/dialoguer.h"
#include "core/globals.h"
#include "core/sound.h"
#include "core/text/writer.h"
#include "engine/runtime.h"

namespace frontend {

namespace {
constexpr double kSndRing = 58;
}

void DarkPhoneEvent::on_create() {
  con = 0;
  core::g().interact = 1;
}

void DarkPhoneEvent::on_alarm(int n) {
  if (n == 0) con += 1;
}

void DarkPhoneEvent::on_step() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  if (con == 0) {
    con = 1;
    alarm[0] = 40;
  }
  if (con == 1) gl.interact = 1;
  if (con == 2) {
    if (core::snd_is_playing(gl.currentsong[1]) == 1) {
      core::snd_pause(gl.currentsong[1]);
      paused_song = 1;
    }
    core::snd_play(kSndRing);
    con = 3;
    alarm[0] = 200;
  }
  if (con == 4) {
    r.destroy_all<dialogue::Dialoguer>();
    r.destroy_all<text::Writer>();
    // The next test catches 7 in this same step.
    con = 7;
  }
  if (con == 7) {
    core::snd_stop(kSndRing);
    if (paused_song == 1) core::snd_resume(gl.currentsong[1]);
    gl.msg[0] = "*但它似乎不起作用。/%";
    r.create<dialogue::Dialoguer>(0, 0);
    gl.interact = 6;
    r.destroy(this);
  }
}

void DarkPhoneEvent::fields(eng::FieldSink& f) const {
  f("con", con);
  f("paused_song", paused_song);
}

}  // namespace frontend
