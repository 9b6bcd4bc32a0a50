#pragma once
// Feedback over the party panel: a hero's comment line and a green heal number.
#include <string>

#include "engine/instance.h"

namespace frontend {

// A comment line. One frame after lines are made, every line made in an earlier frame goes,
// so only the latest use's lines stand; each stands 50 frames and fades over 10.
class MenuWriter : public eng::Instance {
  ENG_CLASS(MenuWriter, eng::Instance)
 public:
  std::string msg = " ";
  double who = -1;  // the party slot it speaks for
  double active = 0;
  double testwho = 0;
  double made = 0;  // the frame it was made in

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;
};

// "+" and the amount, rising and fading.
class HealWriter : public eng::Instance {
  ENG_CLASS(HealWriter, eng::Instance)
 public:
  double healamt = 12;

  void on_create() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;
};

}  // namespace frontend
