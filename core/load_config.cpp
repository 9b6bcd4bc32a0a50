#include "core/load_config.h"

#include "core/globals.h"
#include "core/catalogue/gear.h"

namespace core {

void load_config(CatalogueFields& caller) {
  Global& gl = g();
  gl.init_tarn_at = 10;
  for (double id : {5, 6, 9}) weaponget(caller, id);
  for (double id : {1, 1, 1, 5, 4, 2}) armorget(caller, id);
}

}  // namespace core
