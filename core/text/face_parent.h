#pragma once
// The family of speaker portraits. Voice blips open the mouth of every portrait at once, so
// the flag they set lives on the parent.
#include "engine/instance.h"

namespace text {

class FaceParent : public eng::Instance {
  ENG_CLASS(FaceParent, eng::Instance)
 public:
  double mouthmove = 0;  // 1: a blip asks the mouth to move
  void fields(eng::FieldSink& f) const override { f("mouthmove", mouthmove); }
};

}  // namespace text
