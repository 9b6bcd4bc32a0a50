#pragma once
// The questionnaire's answer list: a column of labels with a soul-shaped cursor that glides to
// the chosen row. It fades in, takes an answer into `choice`, fades out and ends itself.
#include <array>
#include <string>

#include "engine/instance.h"

namespace frontend {

class DEVICE_CHOICE : public eng::Instance {
  ENG_CLASS(DEVICE_CHOICE, eng::Instance)
 public:
  static constexpr int kRows = 4;
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  double TYPE = 2;
  std::array<std::string, kRows> NAME{};  // NAME[0, i]
  std::array<double, kRows> NAMEX{}, NAMEY{};
  double XMAX = 0, YMAX = 0, CURX = 0, CURY = 0;
  double HEARTX = 0, HEARTY = 0, xoff = -20, yoff = 0;
  double fadebuffer = 10, ONEBUFFER = 0, FINISH = 0;
};

}  // namespace frontend
