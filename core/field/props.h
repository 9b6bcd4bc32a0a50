#pragma once
// Walls, props the leader can address, and the plain markers of a field room.
#include "engine/instance.h"

namespace core {

// What the leader's confirm touches on a prop: the prop turns to the leader and is addressed.
struct Addressable {
  virtual ~Addressable() = default;
  double facing = 0;      // turned toward the leader when addressed
  double myinteract = 0;  // 1 once addressed; the prop's own code may go on from there
};

// A wall: stops the leader. Invisible; the room's picture shows the walls.
class SolidBlock : public eng::Instance {
  ENG_CLASS(SolidBlock, eng::Instance)
 public:
  void on_create() override;
};

// A prop the leader can address; its user event 0 is the interaction (none by default).
class Interactable : public eng::Instance, public Addressable {
  ENG_CLASS(Interactable, eng::Instance)
 public:
  void on_create() override;
  void fields(eng::FieldSink& f) const override;
};

// A talking prop that also stands in the leader's way.
class InteractableSolid : public SolidBlock, public Addressable {
  ENG_CLASS(InteractableSolid, SolidBlock)
 public:
  eng::Id mydialoguer = eng::noone;
  void on_create() override;
  void on_step() override;
  void on_user(int n) override;
  void fields(eng::FieldSink& f) const override;
};

// Background layers: the leader calls their user event 0 every end step.
class BackgrounderParent : public eng::Instance {
  ENG_CLASS(BackgrounderParent, eng::Instance)
};

// The soul marker that follows the leader, invisible.
class OverworldHeart : public eng::Instance {
  ENG_CLASS(OverworldHeart, eng::Instance)
 public:
  void on_create() override;
};

// A room's entry point.
class MarkerA : public eng::Instance {
  ENG_CLASS(MarkerA, eng::Instance)
 public:
  void on_draw() override {}
};

// Run as the addressed prop: marks it addressed and runs its interaction.
void interact_begin(eng::Instance& prop);

}  // namespace core
