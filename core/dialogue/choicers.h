#pragma once
// The choice boxes that "\C" codes summon: a two-way cursor over labels typed in the message
// (ChoicerOld), and two to four labelled options picked by held directions (ChoicerNeo). One
// frame after the answer the box hands the dialogue on to the next conversation entry.
#include <array>

#include "core/text/choice_link.h"

namespace dialogue {

class ChoicerOld : public text::ChoiceBox {
  ENG_CLASS(ChoicerOld, text::ChoiceBox)
 public:
  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_user(int n) override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  double mychoice = 0, canchoose = 0, choiced = 0;
};

class ChoicerNeo : public text::ChoiceBox {
  ENG_CLASS(ChoicerNeo, text::ChoiceBox)
 public:
  void take_choicetotal(double t) override { choicetotal = t; }
  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_user(int n) override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  double choicetotal = 3;  // the highest option index, 1 to 3
  double mychoice = -1, canchoose = 0, choiced = 0;
  double remfc = 0;  // the face hidden while choosing
  double d_add = 0;  // 0 box at the top, 155 at the bottom
  std::array<double, 4> heartx{}, hearty{}, textx{}, texty{};
  double hx = 0, hy = 0;
  double candraw = 0;

 private:
  void layout();
};

// Lets the writer hand "\C2" to "\C4" their option count.

}  // namespace dialogue
