#pragma once
// The three captions that float over the setup room, bobbing, tilting and cycling their hue.
#include "engine/instance.h"

namespace frontend {

// What the three share; each caption is a class of its own with its picture and height.
class FloatingCaption : public eng::Instance {
  ENG_CLASS(FloatingCaption, eng::Instance)
 public:
  double anchorY = 0, frequency = 0, amplitude = 15, timer = 0, hue = 0;

  void on_step() override;
  void fields(eng::FieldSink& f) const override;

 protected:
  void start(const char* sprite, double anchor);
};

class SetupWelcome : public FloatingCaption {
  ENG_CLASS(SetupWelcome, FloatingCaption)
 public:
  void on_create() override { start("spr_setup_welcome", 132); }
};

class SetupMessage : public FloatingCaption {
  ENG_CLASS(SetupMessage, FloatingCaption)
 public:
  void on_create() override { start("spr_setup_message", 236); }
};

class SetupDone : public FloatingCaption {
  ENG_CLASS(SetupDone, FloatingCaption)
 public:
  void on_create() override { start("spr_setup_done", 360); }
};

}  // namespace frontend
