/*
 * Moves a caption by sine waves around its anchor height and steps its hue round the colour
 * circle. The random values picked in start keep several captions from moving in step.
 */
#include "frontend/captions.h"

#include <cmath>

#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace frontend {

void FloatingCaption::start(const char* sprite, double anchor) {
  sprite_index = eng::sprite_find(sprite);
  anchorY = anchor;
  x = eng::rt().room_width / 2.0;
  y = anchorY;
  frequency = 0.03 + eng::random(0.02);
  amplitude = 15;
  timer = static_cast<double>(eng::irandom(1000));
  hue = static_cast<double>(eng::irandom(255));
}

void FloatingCaption::on_step() {
  y = anchorY + amplitude * std::sin(timer * frequency);
  // The tilt runs 1.2 times as fast as the bob, so the two drift apart and meet again.
  image_angle = 3 * std::sin(timer * frequency * 1.2);
  timer += 1;
  image_blend = eng::make_colour_hsv(hue, 255, 255);
  hue = hue < 255 ? hue + 2 : 0;
}

void FloatingCaption::fields(eng::FieldSink& f) const {
  f("anchorY", anchorY);
  f("frequency", frequency);
  f("amplitude", amplitude);
  f("timer", timer);
  f("hue", hue);
}

}  // namespace frontend
