/*
 * Registers the front end's instance classes with the runtime, then calls the setup functions that
 * add its sounds, the party menu and the hidden part. It holds no state of its own.
 */
#include "frontend/setup.h"

#include "engine/runtime.h"
#include "frontend/captions.h"
#include "frontend/contact/device_choice.h"
#include "frontend/contact/device_contact.h"
#include "frontend/contact/device_oback.h"
#include "frontend/credits.h"
#include "frontend/exit_message.h"
#include "frontend/hidden/hidden_setup.h"
#include "frontend/logo.h"
#include "frontend/party_menu/setup.h"
#include "frontend/pick_mode.h"
#include "frontend/setup_room.h"
#include "frontend/sounds.h"
#include "frontend/warning.h"

void frontend_setup() {
  using namespace frontend;
  eng::Runtime& r = eng::rt();
  r.register_class<PROCESS_MESSAGE>();
  r.register_class<PROCESS_LOGO>();
  r.register_class<PROCESS_CHAOS>();
  r.register_class<SetupRoom>();
  r.register_class<FloatingCaption>();
  r.register_class<SetupWelcome>();
  r.register_class<SetupMessage>();
  r.register_class<SetupDone>();
  r.register_class<PickMode>();
  r.register_class<Credits>();
  r.register_class<Credits2>();
  r.register_class<ExitMessage>();
  r.register_class<DEVICE_CONTACT>();
  r.register_class<DEVICE_CHOICE>();
  r.register_class<DEVICE_OBACK_4>();
  frontend_sounds();
  // The party menu registers its own classes and adds its own sounds, so a new menu class belongs
  // in party_menu_setup() and not in the list above.
  party_menu_setup();
  hidden_setup();
}
