#pragma once
// The credits lines that scroll from right to left along the bottom, cycling their hue and
// hiding (while still scrolling) whenever a page of the party menu is open.
#include <string>

#include "engine/instance.h"

namespace frontend {

// The notice itself; the second line's last year is one later than the first's.
extern const char* const kCreditsText;
extern const char* const kCredits2Text;

class Credits : public eng::Instance {
  ENG_CLASS(Credits, eng::Instance)
 public:
  double init_x = 0;    // where a pass starts
  double tar_x = -640;  // where a pass ends
  double hue = 0;
  double col = 0xFFFFFF;

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

 protected:
  void scroll();  // one frame of scrolling, hue and visibility
};

class Credits2 : public Credits {
  ENG_CLASS(Credits2, Credits)
 public:
  static constexpr double kAdvance = 7;  // px per character
  double sin_timer = 0, sin_freq = 0.125, sin_amp = 3.5;
  std::string message;

  void on_create() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;
};

}  // namespace frontend
