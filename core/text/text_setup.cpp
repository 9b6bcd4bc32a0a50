/*
 * Enters the writer, the small portrait and the face parent in the runtime's class registry.
 */
#include "core/text/text_setup.h"

#include "core/text/face_parent.h"
#include "core/text/small_face.h"
#include "core/text/writer.h"
#include "engine/runtime.h"

namespace text {

void text_setup() {
  eng::Runtime& r = eng::rt();
  r.register_class<Writer>();
  r.register_class<SmallFace>();
  r.register_class<FaceParent>();
}

}  // namespace text
