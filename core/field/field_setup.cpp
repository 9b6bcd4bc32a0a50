/*
 * Registers the leader, the followers, walls, props and markers with the runtime and creates none
 * of them. SolidBlock goes in ahead of InteractableSolid, which derives from it.
 */
#include "core/field/field_setup.h"

#include "core/field/caterpillar_chara.h"
#include "core/field/main_chara.h"
#include "core/field/props.h"
#include "engine/runtime.h"

namespace core {

void field_setup() {
  eng::Runtime& r = eng::rt();
  r.register_class<core::MainChara>();
  r.register_class<core::CaterpillarChara>();
  r.register_class<core::SolidBlock>();
  r.register_class<core::Interactable>();
  r.register_class<core::InteractableSolid>();
  r.register_class<core::BackgrounderParent>();
  r.register_class<core::OverworldHeart>();
  r.register_class<core::MarkerA>();
}

}  // namespace core
