// A room that only tests reach (core/fixtures.h). Its creation code sets the world from
// "fx_dialogue.ini" in the working folder and leaves a probe that opens the dialogue in the
// room's first step:
//
//   [dialogue]
//   darkzone=1  view_y=0                         the world (the light world's view is 320 x 240)
//                                                and the view's top
//   leader=0  leader_x=320  leader_y=240         a leader standing still (it does not move the view)
//   typer=6  fc=0  fe=0  msc=0  interact=1  flag6= flag8= flag29= flag30=
//   msg0="..."  msg1=...  choicemsg0=...          the buffer, then `conversation` fills it when given
//   conversation=375
//   box=1                                        0: a bare writer at (writer_x, writer_y) instead
//   free=  skippable=                            set on the box right after creating it
//
// The probe (DialogueProbe) logs, after each frame's drawing, every dialogue box, writer,
// portrait and choice box it has seen, and the frame the dialogue was found closed.
#include "core/dialogue/dialogue_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/dialogue/choicers.h"
#include "core/dialogue/conversations.h"
#include "core/dialogue/dialoguer.h"
#include "core/dialogue/face.h"
#include "core/field/main_chara.h"
#include "core/fixtures.h"
#include "core/globals.h"
#include "core/text/writer.h"
#include "engine/ini.h"
#include "engine/runtime.h"

namespace dialogue {

namespace {

const char* const kSection = "dialogue";

class DialogueProbe : public eng::Instance {
  ENG_CLASS(DialogueProbe, eng::Instance)
 public:
  double born = 0;     // the frame in which the room was made; its first frame is the next
  double opened = -1;  // the frame the dialogue was opened in
  double closed = -1;  // the first frame after that which ended with no dialogue box
  std::vector<double> boxes, writers, faces, choicers;  // ids seen, in order
  double choicer_first = -1, choicer_last = -1;         // frames a choice box was seen in
  bool bare = false;
  double free_ = 0, skippable_ = 1, wx = 30, wy = 170;

  void on_create() override { born = static_cast<double>(eng::rt().frame()); }
  void on_step() override {
    if (opened >= 0) return;
    opened = static_cast<double>(eng::rt().frame());
    if (bare) {
      eng::rt().create<text::Writer>(wx, wy);
      return;
    }
    Dialoguer* d = eng::rt().create<Dialoguer>(0, 0);
    d->free = free_;
    d->skippable = skippable_;
  }
  void on_draw() override {}
  void on_draw_gui() override {
    eng::Runtime& rt = eng::rt();
    const double now = static_cast<double>(rt.frame());
    auto note = [](std::vector<double>& seen, eng::Id id) {
      if (std::find(seen.begin(), seen.end(), static_cast<double>(id)) == seen.end())
        seen.push_back(static_cast<double>(id));
    };
    rt.with<Dialoguer>([&](Dialoguer& d) { note(boxes, d.id); });
    rt.with<text::Writer>([&](text::Writer& w) { note(writers, w.id); });
    rt.with<Face>([&](Face& f) { note(faces, f.id); });
    bool choosing = false;
    auto chooser = [&](eng::Instance& c) {
      note(choicers, c.id);
      choosing = true;
    };
    rt.with<ChoicerOld>(chooser);
    rt.with<ChoicerNeo>(chooser);
    if (choosing) {
      if (choicer_first < 0) choicer_first = now;
      choicer_last = now;
    }
    if (!bare && opened >= 0 && closed < 0 && !d_ex()) closed = now;
  }
  void fields(eng::FieldSink& f) const override {
    f("born", born);
    f("opened", opened);
    f("closed", closed);
    f("boxes", boxes);
    f("writers", writers);
    f("faces", faces);
    f("choicers", choicers);
    f("choicer_first", choicer_first);
    f("choicer_last", choicer_last);
  }
};

void make_dialogue_from_file() {
  eng::IniFile ini;
  ini.load("fx_dialogue.ini");
  auto num = [&](const char* key, double def) { return ini.read_real(kSection, key, def); };
  eng::Runtime& rt = eng::rt();
  core::Global& gl = core::g();
  gl.darkzone = num("darkzone", 1);
  // The light world is seen at half the dark world's size.
  rt.view.w = gl.darkzone == 1 ? 640 : 320;
  rt.view.h = gl.darkzone == 1 ? 480 : 240;
  rt.view.y = num("view_y", 0);
  gl.typer = num("typer", 6);
  gl.fc = num("fc", 0);
  gl.fe = num("fe", 0);
  gl.msc = num("msc", 0);
  gl.interact = num("interact", 1);
  for (int fl : {6, 8, 29, 30}) gl.flag[fl] = num(("flag" + std::to_string(fl)).c_str(), 0);
  for (int i = 0; i < 100; ++i) {
    std::string key = "msg" + std::to_string(i);
    if (ini.has(kSection, key)) gl.msg[i] = ini.read_string(kSection, key, " ");
  }
  for (int i = 0; i < 4; ++i) {
    std::string key = "choicemsg" + std::to_string(i);
    if (ini.has(kSection, key)) gl.choicemsg[i] = ini.read_string(kSection, key, " ");
  }
  if (double id = num("conversation", -1); id >= 0) text(id);
  if (num("leader", 0) == 1) {
    core::MainChara* leader = rt.create<core::MainChara>(num("leader_x", 320), num("leader_y", 240));
    leader->cutscene = 1;  // the view stays where the test put it
  }
  DialogueProbe* p = rt.create<DialogueProbe>(0, 0);
  p->bare = num("box", 1) == 0;
  p->free_ = num("free", 0);
  p->skippable_ = num("skippable", 1);
  p->wx = num("writer_x", 30);
  p->wy = num("writer_y", 170);
}

}  // namespace

void add_dialogue_fixture() {
  eng::rt().register_class<DialogueProbe>();
  eng::RoomDef room;
  room.name = "fx_dialogue";
  room.height = 960;
  room.view.enabled = true;
  room.background = 0x402a30;  // a dim floor, so the box's black stands out
  room.creation_code = make_dialogue_from_file;
  core::add_fixture_room(std::move(room));
}

}  // namespace dialogue
