/*
 * Leads the player through the questionnaire as a state machine on `event`. In a step run_state
 * acts on the current number, then common_steps fades texts, adds background layers, hurries
 * writers and fades the music. Numbers without a case, such as 2, 11 or 99, are pauses: on_alarm
 * adds one to leave them, so a state that calls wait() sets `event` to the number before the next
 * state. Texts go to a Writer through gl.msg, and answers come back through gl.choice. Playing
 * order is not numeric: 13 leads to 99, 103 to 14, 30 to 199 and 205 to 31.
 */
#include "frontend/contact/device_contact.h"

#include <string>
#include <vector>

#include "core/flags.h"
#include "core/globals.h"
#include "core/input_slots.h"
#include "core/sound.h"
#include "core/text/subst.h"
#include "core/text/writer.h"
#include "core/window.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "frontend/contact/contact_texts.h"
#include "frontend/contact/device_choice.h"
#include "frontend/contact/device_oback.h"

namespace frontend {

namespace {

constexpr double kFirstStyle = 666, kStyle = 667;
constexpr double kPlaceX = 80;
constexpr double kFourRows[] = {115, 131, 147, 163};

bool within(double v, double lo, double hi) { return v >= lo && v <= hi; }

// The ranges in which a held cancel hurries the texts, and those in which it also cuts waits.
bool hurried(double e) { return within(e, 0, 75) || within(e, 100, 103) || within(e, 200, 205); }
// Starts at 10, so the pauses of the opening keep their length although its texts can be hurried.
bool waits_cut(double e) { return within(e, 10, 37) || within(e, 100, 103) || within(e, 200, 205); }

// A text that ends in "%%" closes its writer, so no writer left means the text is over.
bool any_writer() { return eng::rt().count<text::Writer>() > 0; }

}  // namespace

void DEVICE_CONTACT::on_create() {
  core::Global& gl = core::g();
  event = 0;
  gl.flag[core::flags::kTextCue] = 0;
  gl.flag[core::flags::kNoSkip] = 1;
  gl.typer = kFirstStyle;
  ALREADY = 1;
  SKIPBUFFER = 10;
  FADEFACTOR = 0.4;
  FADEUP = 0;
  WHITEFADE = 0;
  OB_DEPTH = 0;
  obacktimer = 0;
  OBM = 0.5;
  gl.currentsong[0] = core::snd_init("AUDIO_DRONE.ogg");
  gl.currentsong[1] = core::mus_loop(gl.currentsong[0]);
  core::windowcaption("CONTACT");
  volume = 1;
  volume_fade = 0;
}

void DEVICE_CONTACT::on_alarm(int n) {
  if (n == 4) event += 1;
}

// Writes gl.msg from entry 0 and leaves later entries as they were. The warnings and questions
// carry no "%%", so their writer stays up beside the answers until a later state destroys it.
void DEVICE_CONTACT::type_texts(std::initializer_list<const char*> texts, double at_x, double at_y) {
  core::Global& gl = core::g();
  size_t i = 0;
  for (const char* t : texts) gl.msg[i++] = t;
  text::Writer* w = eng::rt().create<text::Writer>(at_x, at_y);
  writer = w->id;
}

// Takes at most DEVICE_CHOICE::kRows labels, and `ys` needs one height per label and at least one
// in all. The list's on_create puts gl.choice back to -1, which keeps the next state waiting
// instead of taking the previous answer.
void DEVICE_CONTACT::answers(std::initializer_list<const char*> labels, std::initializer_list<double> ys) {
  DEVICE_CHOICE* c = eng::rt().create<DEVICE_CHOICE>(0, 0);
  c->TYPE = 2;
  size_t i = 0;
  const double* row_y = ys.begin();
  for (const char* l : labels) {
    c->NAME[i] = l;
    c->NAMEX[i] = kPlaceX;
    c->NAMEY[i] = row_y[i];
    ++i;
  }
  c->XMAX = 0;
  c->YMAX = static_cast<double>(i) - 1;
  c->CURX = 0;
  c->HEARTX = kPlaceX - 20;
  c->HEARTY = *ys.begin();
  c->xoff = -20;
  CHOICE = W = c->id;
}

void DEVICE_CONTACT::run_state() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  const double answer = gl.choice;
  switch (static_cast<int>(event)) {
    case 0: {
      gl.typer = kFirstStyle;
      gl.fc = 0;
      for (size_t i = 0; i < std::size(contact::kGreeting); ++i) gl.msg[i] = contact::kGreeting[i];
      // Goes after the plain copy, which would otherwise put the raw "~1" back over the name.
      for (int t : contact::kGreetingTemplates) gl.msg[t] = get_subst_string(contact::kGreeting[t], {gl.truename});
      writer = r.create<text::Writer>(60, 80)->id;
      event = 1;
      break;
    }
    case 1:
      if (!any_writer()) {
        wait(5);
        event = 2;
      }
      break;
    case 3:
      volume_fade = 1;
      wait(30);
      event = 4;
      break;
    case 5:
      // Stops the fade before the new song starts, or common_steps would turn it down to 0 again.
      volume_fade = 0;
      core::snd_free_all();
      OBMADE = 1;
      gl.currentsong[0] = core::snd_init("AUDIO_HOLLOWTWIN.ogg");
      core::snd_pitch(gl.currentsong[0], 0.02);
      core::mus_volume(gl.currentsong[0], 1, 0);
      gl.currentsong[1] = core::mus_loop(gl.currentsong[0]);
      PITCH = 0.02;
      event = 8;
      break;
    case 8:
      // One pitch step per frame: about 47 from 0.02 to 0.96 before the pause that leads to the
      // first warning.
      if (PITCH < 0.96) {
        PITCH += 0.02;
      } else {
        wait(30);
        event = 9;
      }
      core::snd_pitch(gl.currentsong[0], PITCH);
      break;
    case 10:
      gl.typer = kStyle;
      type_texts({contact::kShow, contact::kWarning1}, 60, 50);
      wait(120);
      event = 11;
      break;
    case 12:
      answers({"YES", "NO"}, {150, 166});
      event = 13;
      break;
    case 13:
      if (answer > -1) {
        event = 99;
        wait(60);
      }
      break;
    case 100:
      r.destroy_all<text::Writer>();
      gl.typer = kStyle;
      type_texts({contact::kShow, contact::kWarning2}, 60, 50);
      wait(120);
      event = 101;
      break;
    case 102:
      answers({"YES", "NO"}, {150, 166});
      event = 103;
      break;
    case 103:
      if (answer > -1) {
        event = 14;
        wait(60);
      }
      break;
    case 15:
      r.destroy_all<text::Writer>();
      type_texts({contact::kAssent}, 90, 50);
      event = 16;
      break;
    case 16:
      if (!any_writer()) event = 17;
      break;
    case 17:
      gl.typer = kStyle;
      type_texts({contact::kShow, contact::kQuestion1}, 60, 50);
      wait(50);
      event = 18;
      break;
    case 19:
      answers({"甜的", "软的", "酸的", "痛的"}, {kFourRows[0], kFourRows[1], kFourRows[2], kFourRows[3]});
      event = 20;
      break;
    case 20:
      if (answer > -1) {
        // Answers are row numbers from 0, so this means the third or fourth label.
        if (answer >= 2) gl.hard_mode = 1;
        event = 21;
        wait(60);
      }
      break;
    case 22:
      r.destroy_all<text::Writer>();
      type_texts({contact::kShow, contact::kQuestion2}, 60, 50);
      wait(50);
      event = 23;
      break;
    case 24:
      answers({"十分友好", "善于交际", "十分独立", "无比孤独"},
              {kFourRows[0], kFourRows[1], kFourRows[2], kFourRows[3]});
      event = 25;
      break;
    case 25:
      if (answer > -1) {
        if (answer >= 2) gl.tarn_solo = 1;
        event = 26;
        wait(60);
      }
      break;
    case 27:
      r.destroy_all<text::Writer>();
      type_texts({contact::kShow, contact::kQuestion3}, 60, 50);
      wait(50);
      event = 28;
      break;
    case 29:
      answers({"YES", "NO"}, {130, 146});
      event = 30;
      break;
    case 30:
      if (answer > -1) {
        if (answer == 0) gl.speedrun_mode = 1;
        event = 199;
        wait(60);
      }
      break;
    case 200:
      r.destroy_all<text::Writer>();
      type_texts({contact::kShow, contact::kQuestion4}, 60, 50);
      event = 203;
      wait(50);
      break;
    case 204:
      answers({"幽默", "风趣", "恐惧", "没有"}, {kFourRows[0], kFourRows[1], kFourRows[2], kFourRows[3]});
      event = 205;
      break;
    case 205:
      if (answer > -1) {
        if (answer <= 1) gl.silly_mode = 1;
        event = 31;
        wait(60);
      }
      break;
    case 32:
      r.destroy_all<text::Writer>();
      type_texts({contact::kShow, contact::kQuestion5}, 60, 50);
      wait(50);
      event = 33;
      break;
    case 34:
      answers({"命令", "混沌"}, {130, 146});
      event = 35;
      break;
    case 35:
      if (answer > -1) {
        if (answer == 1) gl.chaos_mode = 1;
        event = 36;
        wait(60);
      }
      break;
    case 37: {
      r.destroy_all<text::Writer>();
      for (size_t i = 0; i < std::size(contact::kClosing); ++i) gl.msg[i] = contact::kClosing[i];
      writer = r.create<text::Writer>(60, 50)->id;
      event = 38;
      break;
    }
    case 38:
      if (!any_writer()) {
        // The earlier fade left this at 0; it starts from full again for the closing one.
        volume = 1;
        volume_fade = 1;
        WHITEFADE = 1;
        // Below 0 nothing is drawn, so the white waits 13 draws, then is full after about 138.
        FADEFACTOR = -0.1;
        FADEUP = 0.008;
        // Greater depths lie further back, so this brings the white in front of the layers.
        depth = -20;
        wind_snd = core::snd_init("w.ogg");
        loop1 = core::mus_loop(wind_snd);
        loop2 = core::mus_loop(wind_snd);
        core::snd_pitch(loop1, 0);
        core::snd_pitch(loop2, 0);
        p = 0;
        event = 39;
      }
      break;
    case 39:
      p += 0.008;
      core::snd_pitch(loop1, p);
      core::snd_pitch(loop2, 1.2 * p);
      // About 188 steps at 0.008 each, longer than the white needs to fill the screen.
      if (p >= 1.5) event = 40;
      break;
    case 40:
      core::snd_free_all();
      // The cover is opaque by now, so the colour change turns the screen from white to black at
      // once.
      WHITEFADE = 0;
      wait(30);
      event = 41;
      break;
    case 42:
      gl.flag[core::flags::kNoSkip] = 0;
      r.room_goto("room_cc_joker");
      break;
    default: break;
  }
}

void DEVICE_CONTACT::common_steps() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  // 1. The text fade cue.
  if (gl.flag[core::flags::kTextCue] == 0) {
    r.with<text::Writer>([](text::Writer& w) { w.specfade = 1; });
  } else if (gl.flag[core::flags::kTextCue] == 1) {
    // specfade falls from 1 to 0 in 40 steps, or in about 29 from state 16 on.
    const double fall = 0.025 + (event >= 16 ? 0.01 : 0);
    r.with<text::Writer>([fall](text::Writer& w) { w.specfade -= fall; });
  }
  // 2. A new background layer every 40 frames, each behind the ones before.
  if (OBMADE == 1) {
    OB_DEPTH += 1;
    obacktimer += OBM;
    if (obacktimer >= 20) {
      DEVICE_OBACK_4* layer = r.create<DEVICE_OBACK_4>(0, 0);
      // OB_DEPTH grows by 1 a step and a layer comes every 40, so a new layer lies 40 deeper than
      // the last until the count restarts at 60000.
      layer->depth = 5 + OB_DEPTH;
      layer->OBSPEED = 0.005;
      DV = layer->id;
      if (OB_DEPTH >= 60000) OB_DEPTH = 0;
      obacktimer = 0;
    }
  }
  // 3. Hurrying while cancel is held, every second frame.
  SKIPBUFFER -= 1;
  if (core::button2_h() && SKIPBUFFER < 0 && hurried(event)) {
    r.with<text::Writer>([](text::Writer& w) {
      // Moves on only where two places more stay short of the end: with length 20, pos 17 goes to
      // 19 and 18 stays.
      if (w.pos + 3 < w.length + 1) {
        w.pos += 2;
        if (w.alarm[0] > 10) w.alarm[0] = 10;
        // Speeds up a fade already under way and leaves a fully shown text alone.
        if (w.specfade <= 0.9) w.specfade -= 0.1;
      }
    });
    SKIPBUFFER = 1;
    // Only shortens a long wait; an alarm that is not running stays so.
    if (waits_cut(event) && alarm[4] > 6) alarm[4] = 6;
  }
  // 4. The music's fade.
  if (volume_fade == 1) {
    // About twenty steps take it from 1 to 0.
    volume = volume - 0.05 > 0 ? volume - 0.05 : 0;
    core::mus_volume(gl.currentsong[0], volume, 0);
  }
}

void DEVICE_CONTACT::on_step() {
  run_state();
  common_steps();
}

void DEVICE_CONTACT::on_draw() {
  eng::draw_set_colour(WHITEFADE == 1 ? 0xFFFFFF : 0x000000);
  eng::draw_set_alpha(FADEFACTOR > 0 ? FADEFACTOR : 0);
  if (FADEFACTOR > 0) eng::draw_rectangle(-10, -10, 999, 999, false);
  eng::draw_set_alpha(1);
  // Advances per draw, not per step. With FADEUP at 0 the black cover keeps its 0.4 until the
  // closing.
  if (FADEUP > 0 && FADEFACTOR < 1) FADEFACTOR += FADEUP;
}

void DEVICE_CONTACT::fields(eng::FieldSink& f) const {
  f("事件", event);
  f("OBMADE", OBMADE);
  f("OB_DEPTH", OB_DEPTH);
  f("obacktimer", obacktimer);
  f("SKIPBUFFER", SKIPBUFFER);
  f("ALREADY", ALREADY);
  f("FADEFACTOR", FADEFACTOR);
  f("FADEUP", FADEUP);
  f("WHITEFADE", WHITEFADE);
  f("volume", volume);
  f("volume_fade", volume_fade);
  f("PITCH", PITCH);
  f("p", p);
  f("wind_snd", wind_snd);
  f("loop1", loop1);
  f("loop2", loop2);
  f.handle("writer", writer);
  f.handle("W", W);
  f.handle("CHOICE", CHOICE);
  f.handle("DV", DV);
}

}  // namespace frontend
