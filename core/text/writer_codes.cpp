// The backslash codes as the draw pass meets them, every frame while they are shown.
#include "core/flags.h"
#include "core/globals.h"
#include "core/text/choice_link.h"
#include "core/text/markup.h"
#include "core/text/small_face.h"
#include "core/text/styles.h"
#include "core/text/writer.h"
#include "core/text/writer_media.h"
#include "engine/gfx.h"
#include "engine/runtime.h"

namespace text {

// fc changes for any writer, but only a dialogue writer shifts its text. Only the pen moves, so
// the rest of the current line shifts while writingx stays put.
void Writer::apply_face(double face, Pen& pen) {
  core::g().fc = face;
  if (dialoguer != 1) return;
  if (face == 0) {
    charline = originalcharline;
    pen.x = x;
  } else {
    charline = kFaceLine;
    pen.x = x + kFaceIndent * f;
  }
}

void Writer::summon_choice(const char* cls, double choicetotal) {
  eng::Runtime& r = eng::rt();
  // This runs on each draw, so the check for a living box prevents a second one.
  if (const eng::ClassInfo* c = r.class_to_make(cls); c && !r.exists(*c))
    if (eng::Instance* box = r.create(*c, 0, 0); box && choicetotal >= 0 && box->is<ChoiceBox>())
      static_cast<ChoiceBox*>(box)->take_choicetotal(choicetotal);
  halt = 5;
}

// A code acts again in each frame that shows it, so its effect must bear repeating or be guarded,
// as the sound and the portrait are.
void Writer::act_code(char32_t letter, char32_t arg, Pen& pen) {
  core::Global& gl = core::g();
  auto digit = digit_code(arg);
  switch (letter) {
    case U'E':
      if (auto e = expression_code(arg)) gl.fe = *e;
      break;
    case U'F':
      if (auto face = face_code(arg)) apply_face(*face, pen);
      break;
    case U'T': {
      SwitchWorld world{gl.darkzone == 1, gl.fighting == 1, core::at_or(gl.flag, 30, 0) == 1, gl.plot};
      auto typer = style_switch(arg, world);
      if (!typer) break;
      // Kept globally, so the choice outlasts this writer.
      gl.typer = *typer;
      texttype(*this);
      if (dialoguer == 1) {
        if (gl.fc == 0) {
          charline = originalcharline;
          pen.x = x;
        } else {
          // texttype() has put writingx back to x, so draw_pass() must add the face indent to
          // lines begun by "&".
          wxskip = 1;
        }
      }
      break;
    }
    case U's':
      if (digit && *digit <= 1) skippable = *digit;
      break;
    case U'c':
      if (auto colour = colour_code(arg)) {
        // A negative value selects the base colour. colour_on lasts for one draw pass, so
        // characters before the first colour code keep mycolor.
        xcolor = *colour < 0 ? mycolor : static_cast<double>(*colour);
        pen.colour_on = true;
      }
      break;
    case U'C':
      // -1 hands over no total; otherwise it is the digit less one, so "\C3" passes 2.
      if (arg == U'1') summon_choice("ChoicerOld", -1);
      else if (digit && *digit >= 2 && *digit <= 4) summon_choice("ChoicerNeo", *digit - 1);
      break;
    case U'M':
      if (digit) gl.flag[core::flags::kTextCue] = *digit;
      break;
    case U'S':
      // One sound per message: a second "\S" stays silent until nextmsg() clears sound_played.
      if (digit && sound_played == 0) {
        media::sound(gl.writersnd[static_cast<size_t>(*digit)]);
        sound_played = 1;
      }
      break;
    case U'I':
      if (digit) eng::draw_sprite(static_cast<int>(gl.writerimg[static_cast<size_t>(*digit)]), 0, pen.x, pen.y + 4);
      break;
    case U'f':
      // faced stays set until a confirm moves the text on, so redrawing does not summon a portrait
      // again.
      if (digit && faced == 0) {
        if (SmallFace* sf = SmallFace::summon(*digit, *this)) smallface = sf->id;
        faced = 1;
      }
      break;
    default: break;  // "\a" acts in the formatting pass; anything else does nothing
  }
}

}  // namespace text
