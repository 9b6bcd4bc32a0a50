#include "core/load_config.h"

#include "core/globals.h"
#include "core/lists.h"

namespace core {

void load_config() {
  Global& gl = g();
  gl.init_tarn_at = 10;
  for (double id : {5, 6, 9})
    if (id != 0) list_append(gl.weapon, id);
  for (double id : {1, 1, 1, 5, 4, 2})
    if (id != 0) list_append(gl.armor, id);
}

}  // namespace core
