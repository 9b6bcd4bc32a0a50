#pragma once
// The typewriter that shows every text of the game: it copies the message buffer, reveals the
// current message step by step with voice blips, acts on the markup, wraps, and ends itself
// when its text says so. Input, formatting and the end all happen in its draw handler.
#include <array>
#include <string>

#include "engine/instance.h"

namespace text {

constexpr double kFaceLine = 26;    // characters per line beside a face
constexpr double kFaceIndent = 58;  // the text's indent beside a face, times the world scale

class Writer : public eng::Instance {
  ENG_CLASS(Writer, eng::Instance)
 public:
  void on_create() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  std::array<std::string, 100> nstring;
  double msgno = 0;
  std::u32string mystring;
  double length = 0, pos = 2, rate = 1, halt = 0;
  double skippable = 1, skipme = 0, dialoguer = 0, facer = 0;
  double charline = 33, originalcharline = 33;
  double writingx = 0, writingy = 0, hspace = 8, vspace = 18;
  double myfont = 0, mycolor = 16777215, xcolor = 0, colorchange = 0;
  double shake = 0, special = 0, specfade = 1, textsound = 3, textscale = 1, siner = 0;
  double formatted = 0, aster = 0, autoaster = 1, wxskip = 0;
  double first_alarm = 0, firstnoise = 0, sound_played = 0;
  double faced = 0;
  // The last column inside the writer's box, set by the box's maker; 0 for no box. A line that
  // would run past it is drawn with cells just narrow enough to end there.
  double rightedge = 0;
  eng::Id smallface = eng::noone;
  double f = 1;
  // The swirl trail of drawing mode 3.
  std::array<double, 7> trailx{}, traily{};

 private:
  struct Pen {
    double x, y;
    bool colour_on;  // a "\c" code has been met in this frame
    double step;     // pen step of the rest of the line; < 0 until measured
  };
  void format_current();
  // Draws characters 1 to pos - 1; false when the writer left the message (next or closed).
  bool draw_pass();
  void act_code(char32_t letter, char32_t arg, Pen& pen);
  void draw_char(char32_t c, size_t index, const Pen& pen);
  // The pen step of the line's rest from character i on: `hspace`, or less when at that step
  // the line's last glyph would pass `rightedge`.
  double line_step(size_t i, double from_x) const;
  void apply_face(double face, Pen& pen);
  void summon_choice(const char* cls, double choicetotal);
  double auto_turn = 0;  // menu-button auto-advance: 0 a held cancel next, 1 a confirm press next
};

// Scripts run as a writer.
void textsetup(Writer& w, double font, double colour, double x, double y, double charline, double shake, double rate,
               double sound, double hspace, double vspace, double special);
void texttype(Writer& w);
void textsound(Writer& w);
void nextmsg(Writer& w);

}  // namespace text
