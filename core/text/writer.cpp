/*
 * Drives a text from its first message to its end. on_create() copies the global message buffer
 * and applies the style; alarm 0 then runs the reveal steps that update pos. Each draw formats a
 * new message once, handles skipping, walks the shown characters from the start, and only then
 * looks at confirm. halt ties these together: 0 is running, 1 waits to go on, 2 waits to close,
 * and 5 belongs to an open choice.
 */
#include "core/text/writer.h"

#include <algorithm>

#include "core/globals.h"
#include "core/input_slots.h"
#include "core/text/face_parent.h"
#include "core/text/format.h"
#include "core/text/markup.h"
#include "core/text/reveal.h"
#include "core/text/small_face.h"
#include "core/text/styles.h"
#include "core/text/utf8.h"
#include "core/text/writer_media.h"
#include "engine/font.h"
#include "engine/mathx.h"
#include "engine/runtime.h"

namespace text {

namespace {
// Must equal the length of nstring, because nextmsg() relies on it to stay in bounds.
constexpr int kSlotsInBuffer = 100;

RevealState reveal_of(const Writer& w) {
  RevealState r;
  r.pos = w.pos;
  r.halt = w.halt;
  r.length = w.length;
  r.rate = w.rate;
  r.alarm0 = w.alarm[0];
  r.alarm1 = w.alarm[1];
  r.first_alarm = w.first_alarm != 0;
  return r;
}
}  // namespace

void textsetup(Writer& w, double font, double colour, double x, double y, double charline, double shake, double rate,
               double sound, double hspace, double vspace, double special) {
  w.myfont = font;
  w.mycolor = colour;
  w.writingx = x;
  w.writingy = y;
  w.charline = charline;
  w.shake = shake;
  w.rate = rate;
  w.textsound = sound;
  w.hspace = hspace;
  w.vspace = vspace;
  w.special = special;
  w.colorchange = 1;
  w.xcolor = colour;
}

void texttype(Writer& w) {
  const core::Global& gl = core::g();
  if (auto s = style_of(eng::checked_int<int>(gl.typer), {gl.zorbo_mod == 1, gl.dodiz_mode == 1})) {
    // A style also resets charline to 33, shake to 0 and the origin to the writer's own position
    // plus the offset.
    textsetup(w, s->font, s->colour, w.x, w.y + s->yoffset, 33, 0, s->rate, s->sound, s->cell, s->line, s->mode);
    // textsetup() stores the bare cell, so scaling has to follow it.
    w.hspace *= cell_scale(s->font);
  }
  w.textscale = 1;
}

void textsound(Writer& w) {
  // Holding cancel mutes any text that can be skipped.
  if (core::button2_h() && w.skippable != 0) return;
  if (!blip_due(w.mystring, w.pos, w.rate)) return;
  media::voice(eng::checked_int<int>(w.textsound));
  eng::rt().with<FaceParent>([](FaceParent& face) { face.mouthmove = 1; });
}

void nextmsg(Writer& w) {
  w.msgno += 1;
  if (w.msgno >= kSlotsInBuffer) {
    // A text that never closes ends after its last slot.
    eng::rt().destroy(&w);
    return;
  }
  w.mystring = utf8_decode(w.nstring[static_cast<size_t>(w.msgno)]);
  w.pos = 1;
  w.halt = 0;
  w.aster = 0;
  w.autoaster = 1;
  // Makes the next draw wrap the new text and set length for it.
  w.formatted = 0;
  w.wxskip = 0;
  w.sound_played = 0;
  w.alarm[0] = 1;
  if (w.rate < 3) {
    w.firstnoise = 0;
    w.alarm[2] = 1;
  }
}

void Writer::on_create() {
  const core::Global& gl = core::g();
  textsound = 3;
  charline = originalcharline = 33;
  hspace = 8;
  vspace = 18;
  rate = 1;
  mycolor = 16777215;
  myfont = 0;
  shake = 0;
  special = 0;
  skippable = core::at_or(gl.flag, 6, 0) == 1 ? 0 : 1;
  f = gl.darkzone == 1 ? 2 : 1;
  // The defaults are set before this call because a typer without a row leaves them in force.
  texttype(*this);
  pos = 2;
  halt = aster = msgno = first_alarm = firstnoise = formatted = sound_played = wxskip = 0;
  autoaster = 1;
  dialoguer = facer = faced = siner = 0;
  specfade = 1;
  writingx = x;
  writingy = y;
  // Seven points from 0 to 36 in steps of 6, all below the 40 at which draw_char() sends a point
  // back.
  for (size_t i = 0; i < trailx.size(); ++i) trailx[i] = traily[i] = 6.0 * static_cast<double>(i);
  nstring = gl.msg;
  mystring = utf8_decode(nstring[0]);
  length = static_cast<double>(mystring.size());
  alarm[0] = rate;
  // Rates from 3 up blip right now, faster ones through alarm 2. The function needs its namespace
  // because the member textsound hides it.
  if (rate < 3) alarm[2] = 1;
  else text::textsound(*this);
}

void Writer::on_alarm(int n) {
  switch (n) {
    case 0: {
      // The step works on a copy while the voice callback reads the writer itself, so a blip is
      // judged by the pos from before the step. length and rate are inputs only and are not copied
      // back.
      RevealState r = reveal_of(*this);
      reveal_step(r, mystring, [this] { text::textsound(*this); });
      pos = r.pos;
      halt = r.halt;
      alarm[0] = r.alarm0;
      alarm[1] = r.alarm1;
      first_alarm = r.first_alarm ? 1 : 0;
      break;
    }
    case 1:
      if (pos < length + 2) text::textsound(*this);
      break;
    case 2:
      text::textsound(*this);
      firstnoise = 1;
      break;
    default: break;
  }
}

void Writer::format_current() {
  core::Global& gl = core::g();
  FormatState st;
  st.dialoguer = dialoguer == 1;
  st.autoaster = autoaster == 1;
  st.aster = aster == 1;
  st.charline = charline;
  // Face codes already count while formatting, since a face narrows the line to 26 characters.
  auto hook = [&](char32_t letter, char32_t arg) {
    if (letter == U'E') {
      if (auto e = expression_code(arg)) gl.fe = *e;
    } else if (auto face = text::face_code(arg)) {
      gl.fc = *face;
      st.charline = *face == 0 ? originalcharline : kFaceLine;
    }
  };
  FormatResult r = format_message(mystring, st, hook);
  mystring = std::move(r.text);
  charline = st.charline;
  aster = st.aster ? 1 : 0;
  formatted = 1;
  length = static_cast<double>(mystring.size());
  // With longest 20 and hspace 12 the text starts at view.x + 200, centred on view.x + 320.
  if (r.align == U'c') writingx = eng::rt().view.x + 320 - r.longest * hspace / 2;
}

void Writer::on_draw() {
  const core::Global& gl = core::g();
  // 1. Input; with auto-advance the held menu button alternates a held cancel and a confirm.
  bool confirm = core::button1_p() != 0;
  bool cancel = core::button2_h() != 0;
  if (core::at_or(gl.flag, 10, 0) == 1 && core::button3_h()) {
    // The cancel turn fills the page, so the draw pass can reach its halting code; the confirm
    // turn then moves on.
    if (auto_turn == 0) cancel = true;
    else confirm = true;
    auto_turn = 1 - auto_turn;
  } else {
    auto_turn = 0;
  }
  // 2. Face layout of a dialogue writer, before the message is formatted.
  if (dialoguer == 1 && formatted == 0) {
    // Wrapping depends on charline, so this must be settled before format_current(). With f at 2
    // the face indent is 116.
    if (gl.fc == 0) {
      charline = originalcharline;
      writingx = x;
    } else {
      charline = kFaceLine;
      writingx = x + kFaceIndent * f;
    }
  }
  // 3. Formatting pass.
  if (formatted == 0) format_current();
  // 5. Skip: the rest of the page at once.
  if (halt == 0 && cancel && pos < length && skippable == 1) skipme = 1;
  if (skipme == 1) {
    // draw_pass() shows pos - 1 characters, so this is the whole text. Both alarms are disarmed so
    // that no reveal step or blip follows.
    pos = static_cast<double>(mystring.size()) + 1;
    alarm[0] = -1;
    alarm[1] = -1;
  }
  // 4, 6. The pen and the draw pass.
  draw_pass();
  // 7. Confirm, never in the writer's first frame.
  if (alive() && halt != 0 && confirm && siner > 0) {
    // The 5 of a choice matches neither branch, so confirm cannot close the page under it.
    if (halt == 1) {
      nextmsg(*this);
      if (auto* sf = eng::rt().find_as<SmallFace>(smallface)) sf->dismiss();
      faced = 0;
    } else if (halt == 2) {
      eng::rt().destroy(smallface);
      if (facer == 1) eng::rt().destroy_all<FaceParent>();
      eng::rt().destroy(this);
    }
  }
  // 8.
  skipme = 0;
  // Counts draws; it also sets the phase of the glow and swirl in draw_char().
  siner += 1;
}

// Measures the line to its end, hidden characters included, so the step stays the same while the
// line types out.
double Writer::line_step(size_t i, double from_x) const {
  if (rightedge <= 0) return hspace;
  double cells = 0, last_at = -1;
  char32_t last = 0;
  for (size_t j = i; j <= mystring.size();) {
    const char32_t c = char_at(mystring, static_cast<double>(j));
    if (c == U'&' || c == U'%') break;
    if (c == U'\\') j += 3;
    else if (c == U'^') j += 2;
    else if (c == U'/') j += 1;
    else {
      // A blank takes a cell but cannot be the glyph that has to fit.
      if (c != U'|' && c != U' ') {
        last = c;
        last_at = cells;
      }
      cells += 1;
      j += 1;
    }
  }
  const eng::Font* font = eng::font_get(eng::checked_int<int>(myfont));
  const eng::Glyph* g = font ? font->find(last) : nullptr;
  // With no glyph, or only one in the first cell, a narrower step would change nothing.
  if (!g || last_at <= 0) return hspace;
  // The glyph's right end, with the shadow copy of mode 1 and the jitter.
  const double right = g->xoff + g->img.w + (special == 1 ? 1 : 0) + shake;
  // The last glyph starts last_at steps after from_x. With rightedge 300, from_x 100, right 10 and
  // last_at 20, room is 191 and the step 9.55 instead of 12.
  const double room = rightedge + 1 - from_x - right;
  return std::min(hspace, room / last_at);
}

bool Writer::draw_pass() {
  Pen pen{writingx, writingy, false, -1};
  size_t shown = static_cast<size_t>(std::max(0.0, std::min(pos - 1, static_cast<double>(mystring.size()))));
  auto at = [this](size_t i) { return char_at(mystring, static_cast<double>(i)); };
  for (size_t i = 1; i <= shown;) {
    char32_t c = at(i);
    switch (c) {
      case U'&':
        pen.x = writingx + (wxskip == 1 ? kFaceIndent * f : 0);
        pen.y += vspace;
        pen.step = -1;
        i += 1;
        break;
      case U'^': i += 2; break;
      case U'/':
        // The look ahead may pass the shown part: "Hello/%" closes on confirm, while "Hello/" goes
        // on to the next message.
        halt = at(i + 1) == U'%' ? 2 : 1;
        i += 1;
        break;
      case U'%':
        // This % belongs to the / before it; acting on it would leave the page without waiting for
        // confirm.
        if (at(i - 1) == U'/') {
          i += 1;
          break;
        }
        // With no / before it there is no wait: %% ends the writer at once, a single % takes the
        // next message.
        if (at(i + 1) == U'%') eng::rt().destroy(this);
        else nextmsg(*this);
        // mystring may hold another text now, so i and shown no longer fit it.
        return false;
      case U'|':
        if (pen.step < 0) pen.step = line_step(i, pen.x);
        pen.x += pen.step;
        i += 1;
        break;
      case U'\\':
        // Letter and argument come from the full text, so a code acts as soon as its backslash is
        // shown.
        act_code(at(i + 1), at(i + 2), pen);
        if (!alive()) return false;
        pen.step = -1;  // a style or face code may change the cell or move the pen
        i += 3;
        break;
      default:
        if (pen.step < 0) pen.step = line_step(i, pen.x);
        draw_char(c, i, pen);
        pen.x += pen.step;
        i += 1;
        break;
    }
  }
  return true;
}

void Writer::fields(eng::FieldSink& s) const {
  s("nstring", nstring);
  s("msgno", msgno);
  s("mystring", utf8_encode(mystring));
  s("length", length);
  s("pos", pos);
  s("rate", rate);
  s("halt", halt);
  s("skippable", skippable);
  s("skipme", skipme);
  s("dialoguer", dialoguer);
  s("facer", facer);
  s("charline", charline);
  s("originalcharline", originalcharline);
  s("writingx", writingx);
  s("writingy", writingy);
  s("hspace", hspace);
  s("vspace", vspace);
  s("myfont", myfont);
  s("mycolor", mycolor);
  s("xcolor", xcolor);
  s("colorchange", colorchange);
  s("shake", shake);
  s("special", special);
  s("specfade", specfade);
  s("textsound", textsound);
  s("textscale", textscale);
  s("siner", siner);
  s("formatted", formatted);
  s("aster", aster);
  s("autoaster", autoaster);
  s("wxskip", wxskip);
  s("first_alarm", first_alarm);
  s("firstnoise", firstnoise);
  s("sound_played", sound_played);
  s("faced", faced);
  s("rightedge", rightedge);
  s.handle("smallface", smallface);
  s("f", f);
}

}  // namespace text
