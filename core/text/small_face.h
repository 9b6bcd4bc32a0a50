#pragma once
// The small side portrait a "\f" code summons beside a text: it flies in, shows a line of its
// own, holds the writer until confirm, and flies off when dismissed.
#include <string>

#include "engine/instance.h"

namespace text {

class SmallFace : public eng::Instance {
  ENG_CLASS(SmallFace, eng::Instance)
 public:
  void on_alarm(int n) override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  // Made from row k of the small-face table for writer `owner`.
  static SmallFace* summon(int row, const eng::Instance& owner);
  // The writer's confirm sends it away.
  void dismiss();

  eng::Id writer = eng::noone;
  double type = 0;
  std::string mystring;
  double mycolor = 0;
  double active = 0, finished = 0, dismissed = 0, halted = 0;
  double typed = 0;        // characters of the line typed so far (types 2 and 4)
  double arrival_dir = 0;  // the direction it came in
};

}  // namespace text
