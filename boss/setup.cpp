/*
 * Registers the fight's core classes directly, adds the body sounds and the voices, then hands
 * over to the setup function of each sub-module. A class belonging to one of those modules is
 * registered there, as the scythes are in scythes_setup, and not in this list.
 */
#include "boss/setup.h"

#include "boss/acts/act_fx.h"
#include "boss/arena.h"
#include "boss/attacks/attacks_setup.h"
#include "boss/body.h"
#include "boss/body_sounds.h"
#include "boss/dog_ending/dog_ending_setup.h"
#include "boss/encounter/joker_battle_event.h"
#include "boss/encounter/kill_scythe.h"
#include "boss/fun/fun_setup.h"
#include "boss/joker/joker.h"
#include "boss/modes/modes_setup.h"
#include "boss/scythes/scythes_setup.h"
#include "boss/voices/voices.h"
#include "engine/runtime.h"

void boss_setup() {
  eng::Runtime& r = eng::rt();
  r.register_class<boss::JokerBody>();
  r.register_class<boss::JokerBgTriangleReal>();
  r.register_class<boss::Joker>();
  r.register_class<boss::JokerBattleEvent>();
  r.register_class<boss::KillScythe>();
  r.register_class<boss::AfterimageGrow>();
  r.register_class<boss::HypnoFx>();
  boss::body_sounds();
  boss::voices_add();
  boss::attacks_setup();
  boss::scythes_setup();
  boss::modes_setup();
  boss::fun_setup();
  boss::dog_ending_setup();
}
