/*
 * Loops music, waits 180 frames, types a monologue, then swaps the music for a closing loop and
 * ends the program 30 frames after the writer is gone. The alarm raises con from 0 to 1 and from 3
 * to 4; the step handler does the rest.
 */
#include "frontend/hidden/process_unused.h"

#include <array>

#include "core/globals.h"
#include "core/sound.h"
#include "core/text/writer.h"
#include "core/window.h"
#include "engine/runtime.h"

namespace frontend {

namespace {
// A voice waking in the dark.
constexpr std::array<const char*, 16> kMonologue = {
    "…/",
    "…/",
    "这里是哪里？/",
    "有人在吗？/",
    "喂^2…&有谁能听见我吗？/",
    "我什么^3都看不见^2…&连自己的手也看不见。/",
    "好黑^2…&真的好黑。/",
    "…/",
    "求求你。/",
    "不管你是谁。/",
    "…/",
    "如果你能听见^2，&请你^3…/",
    "请你帮我^3…&帮我…/",
    "…/",
    "…/",
    "好冷。/%",
};
}  // namespace

void PROCESS_UNUSED::on_create() {
  core::snd_free_all();
  core::snd_stop_all();
  core::mus_loop(core::snd_init("unused.ogg"));
  core::windowcaption("");
  con = 0;
  alarm[4] = kBeforeVoice;
}

void PROCESS_UNUSED::on_alarm(int n) {
  if (n == 4) con += 1;
}

void PROCESS_UNUSED::on_step() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  if (con == 1) {
    con = 2;
    gl.fc = 0;
    gl.typer = 42;
    for (size_t i = 0; i < kMonologue.size(); ++i) gl.msg[i] = kMonologue[i];
    text::Writer* w = r.create<text::Writer>(150, 200);
    w->skippable = 0;
    w->shake = 1;
    w->special = 0;
    w->textsound = 48;
    wr = w->id;
  }
  // This test already runs in the step that creates the writer, so wr has to be set by then; an
  // unset id would end the monologue at once.
  if (con == 2 && !r.find(wr)) {
    alarm[4] = kAfterVoice;
    con = 3;
    core::snd_stop_all();
    core::snd_free_all();
    core::snd_loop(kSndClosing);
  }
  if (con == 4) r.game_end();
}

void PROCESS_UNUSED::fields(eng::FieldSink& f) const {
  f("con", con);
  f.handle("wr", wr);
}

}  // namespace frontend
