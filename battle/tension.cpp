/*
 * Adds to the global tension: 240 plus 20 under 250 gives 250.
 */
#include "battle/tension.h"

#include <algorithm>

#include "core/globals.h"

namespace battle {

void tensionheal(double amount) {
  core::Global& gl = core::g();
  gl.tension = std::min(gl.tension + amount, gl.maxtension);
}

}  // namespace battle
