#pragma once
// Full-screen fades: a cover over the whole room in one colour (image_blend) whose opacity
// (image_alpha) moves by `fadespeed` each draw.
#include "engine/instance.h"

namespace core {

// Shared by both fades: the cover, and its end with the room.
class FadeCover : public eng::Instance {
  ENG_CLASS(FadeCover, eng::Instance)
 public:
  static constexpr double kDepth = -1000000;  // in front of every actor
  double fadespeed = 0;

  void on_create() override;
  void on_room_end() override;
  void fields(eng::FieldSink& f) const override;

 protected:
  void draw_cover() const;
};

// To the colour: stays covering until the room ends.
class FadeOut : public FadeCover {
  ENG_CLASS(FadeOut, FadeCover)
 public:
  void on_create() override;
  void on_draw() override;
};

// From the colour: ends once clear.
class FadeIn : public FadeCover {
  ENG_CLASS(FadeIn, FadeCover)
 public:
  void on_create() override;
  void on_draw() override;
};

}  // namespace core
