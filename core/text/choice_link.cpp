/*
 * Holds one replaceable callback through which set_choicetotal passes a count to a box; with none
 * installed, the call does nothing.
 */
#include "core/text/choice_link.h"

namespace text {
namespace {
ChoicetotalSetter& setter() {
  static ChoicetotalSetter s;
  return s;
}
}  // namespace

void install_choicetotal_setter(ChoicetotalSetter s) { setter() = std::move(s); }

void set_choicetotal(eng::Instance& box, double choicetotal) {
  if (setter()) setter()(box, choicetotal);
}

}  // namespace text
