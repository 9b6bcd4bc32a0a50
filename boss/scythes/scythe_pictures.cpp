/*
 * Turns the two mode flags into sprite indices by looking the names up on each call, so a scythe
 * gets the look of the mode at its creation.
 */
#include "boss/scythes/scythe_pictures.h"

#include "core/globals.h"
#include "engine/sprite.h"

namespace boss {

ScythePictures scythe_pictures() {
  const core::Global& gl = core::g();
  const bool dog = gl.dodiz_mode == 1, skeleton = gl.zorbo_mod == 1;
  ScythePictures p;
  // The dog flag is tested first and wins when both are set. The masks below ignore the mode, so
  // hits do not change with the look.
  p.blade = eng::sprite_find(dog ? "spr_wyndog_carempty" : skeleton ? "spr_gusk_bonebody" : "spr_joker_scythebody");
  p.cross_arm = eng::sprite_find(dog ? "spr_wyndog_carbody" : skeleton ? "spr_gusk_bonebody" : "spr_joker_scythebody");
  p.blade_mask = eng::sprite_find("spr_joker_scythebody_mask");
  p.big_mask = eng::sprite_find("spr_joker_scythemask_big");
  p.column = eng::sprite_find("spr_tallpx");
  p.strip = eng::sprite_find("spr_darkstrip");
  return p;
}

void picture_fields(const eng::Instance& i, eng::FieldSink& f) {
  f("image_alpha", i.image_alpha);
  f("image_xscale", i.image_xscale);
  f("image_yscale", i.image_yscale);
  f("image_angle", i.image_angle);
  f("image_blend", static_cast<double>(i.image_blend));
}

}  // namespace boss
