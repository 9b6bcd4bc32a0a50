#pragma once
// The rare monologue room: music in the dark, a voice that cannot be hurried, then a closing
// drone and the end of the program.
#include "engine/instance.h"

namespace frontend {

class PROCESS_UNUSED : public eng::Instance {
  ENG_CLASS(PROCESS_UNUSED, eng::Instance)
 public:
  static constexpr double kBeforeVoice = 180, kAfterVoice = 30;
  static constexpr double kSndClosing = 82;
  double con = 0;  // 0 waiting, 1 start, 2 monologue, 3 closing, 4 end
  eng::Id wr = eng::noone;

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void fields(eng::FieldSink& f) const override;
};

}  // namespace frontend
