#pragma once
// A still prop that stands in for an actor: a sprite with whatever frame, scale, depth,
// opacity, colour and motion its maker gives it.
#include "engine/instance.h"

namespace core {

class Marker : public eng::Instance {
  ENG_CLASS(Marker, eng::Instance)
};

// A not animated Marker with that sprite at twice its size; kept in the caller's `thismarker`.
Marker* dark_marker(eng::Instance& self, double x, double y, int sprite);
// The same at the sprite's own size.
Marker* marker_spawn(eng::Instance& self, double x, double y, int sprite);

}  // namespace core
