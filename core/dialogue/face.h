#pragma once
// The speaker's portrait beside a dialogue: the picture of face `fc` in expression `fe`, with a
// mouth that voice blips open and a short delay after every change of speaker.
#include "core/text/face_parent.h"

namespace dialogue {

class Face : public text::FaceParent {
  ENG_CLASS(Face, text::FaceParent)
 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void fields(eng::FieldSink& f) const override;

  double nowface = 0;     // the face id seen last
  double facechange = 2;  // frames until the portrait shows
  double mouthtimer = 0;
  double face_index = 0;  // 0 mouth shut, 1 open
  double buffer = 4;      // steps before the mouth may move
  double rate = 1;        // mouth timer step
};

// One step of the mouth: a blip (mouthmove) starts an idle timer; the mouth is open while the
// timer runs from 1 to 5 and the cycle ends at 9.
struct Mouth {
  double mouthmove = 0, mouthtimer = 0, face_index = 0, buffer = 4, rate = 1;
};
void mouth_step(Mouth& m);

}  // namespace dialogue
