/*
 * Lists the soul's own fields by name for a FieldSink.
 */
#include "battle/heart.h"

namespace battle {

void Heart::fields(eng::FieldSink& f) const {
  f("wspeed", wspeed);
  f("boundaryup", boundaryup);
  f("dmgnoise", dmgnoise);
}

}  // namespace battle
