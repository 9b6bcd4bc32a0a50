/*
 * Puts one line into the shared message globals, opens a dialogue box and returns its id through
 * talkdg.
 */
#include "frontend/hidden/talkroom.h"

#include "core/dialogue/dialoguer.h"
#include "core/globals.h"
#include "engine/runtime.h"

namespace frontend {

void talkroom(eng::Id& talkdg, double& atalk) {
  core::Global& gl = core::g();
  gl.typer = 6;
  gl.fc = 0;
  gl.fe = 0;
  gl.msg[0] = "*你的声音盲目地回响着。/%";
  talkdg = eng::rt().create<dialogue::Dialoguer>(0, 0)->id;
  atalk += 1;
}

}  // namespace frontend
