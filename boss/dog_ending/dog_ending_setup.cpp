/*
 * Registers the four classes of the dog ending with the runtime, then adds its sounds, so one call
 * makes the whole ending available.
 */
#include "boss/dog_ending/dog_ending_setup.h"

#include "boss/dog_ending/dog_ending_screen.h"
#include "boss/dog_ending/dog_ending_sounds.h"
#include "boss/dog_ending/vaporiser.h"
#include "boss/dog_ending/wyndog_sad.h"
#include "engine/runtime.h"

namespace boss {

void dog_ending_setup() {
  eng::Runtime& r = eng::rt();
  r.register_class<WyndogSad>();
  r.register_class<Vaporiser>();
  r.register_class<VaporPixel>();
  r.register_class<DogEndingScreen>();
  dog_ending_sounds();
}

}  // namespace boss
