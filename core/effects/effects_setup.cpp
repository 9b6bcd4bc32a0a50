/*
 * Registers the classes behind the effects in one call: the view and actor shakes, the afterimage,
 * marker, glide, pan and both fades. FadeCover is absent because it serves only as the fades'
 * base.
 */
#include "core/effects/effects_setup.h"

#include "core/effects/afterimage.h"
#include "core/effects/fade.h"
#include "core/effects/marker.h"
#include "core/effects/move_to_point.h"
#include "core/effects/panner.h"
#include "core/effects/shake.h"
#include "core/effects/shakeobj.h"
#include "engine/runtime.h"

namespace core {

void effects_setup() {
  eng::Runtime& r = eng::rt();
  r.register_class<Shake>();
  r.register_class<ShakeObj>();
  r.register_class<Afterimage>();
  r.register_class<Marker>();
  r.register_class<MoveToPoint>();
  r.register_class<Panner>();
  r.register_class<FadeOut>();
  r.register_class<FadeIn>();
}

}  // namespace core
