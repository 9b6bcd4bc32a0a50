/*
 * Both functions have empty bodies, so calling them changes nothing.
 */
#include "core/seams.h"

namespace core::seam {

void spellinfo_all() {}
void iteminfo_all() {}

}  // namespace core::seam
