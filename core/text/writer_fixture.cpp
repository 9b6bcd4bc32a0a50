// A room that only tests reach (core/fixtures.h). Its creation code fills the message buffer
// and makes one writer from "fx_writer.ini" in the working folder:
//
//   [writer]
//   typer=5  x=20  y=20  darkzone=1  fighting=0  fc=0  flag6=0  flag10=0  flag30=0
//   msg0="* Hello/"  msg1=...        the buffer from slot 0
//   dialoguer= facer= skippable= charline= shake= special= textsound=   set right after creation
// A portrait stand-in, BlipLog, logs the frame of every voice blip, the voice sound then
// playing, and the frame the room was made in.
#include "core/text/writer_fixture.h"

#include <string>
#include <vector>

#include "core/fixtures.h"
#include "core/globals.h"
#include "core/sound.h"
#include "core/text/face_parent.h"
#include "core/text/writer.h"
#include "engine/ini.h"
#include "engine/runtime.h"

namespace text {

namespace {

// Stands in for a portrait: every blip sets mouthmove; it logs the frame and resets it.
class BlipLog : public FaceParent {
  ENG_CLASS(BlipLog, FaceParent)
 public:
  std::vector<double> frames;
  std::vector<double> voices;  // per blip: the writer's voice sound when it plays, else -1
  double born = 0;  // the frame in which the room was made; its first frame is the next
  void on_create() override { born = static_cast<double>(eng::rt().frame()); }
  void on_end_step() override {
    if (mouthmove == 1) {
      frames.push_back(static_cast<double>(eng::rt().frame()));
      const Writer* w = eng::rt().first<Writer>();
      voices.push_back(w && core::snd_is_playing(w->textsound) ? w->textsound : -1);
    }
    mouthmove = 0;
  }
  void on_draw() override {}
  void fields(eng::FieldSink& f) const override {
    f("frames", frames);
    f("voices", voices);
    f("born", born);
  }
};

void make_writer_from_file() {
  eng::IniFile ini;
  ini.load("fx_writer.ini");
  const std::string s = "writer";
  auto num = [&](const char* key, double def) { return ini.read_real(s, key, def); };
  core::Global& gl = core::g();
  gl.typer = num("typer", gl.typer);
  gl.darkzone = num("darkzone", gl.darkzone);
  gl.fighting = num("fighting", gl.fighting);
  gl.fc = num("fc", gl.fc);
  for (int fl : {6, 10, 30}) gl.flag[fl] = num(("flag" + std::to_string(fl)).c_str(), 0);
  for (int i = 0; i < 100; ++i) {
    std::string key = "msg" + std::to_string(i);
    if (ini.has(s, key)) gl.msg[i] = ini.read_string(s, key, " ");
  }
  eng::rt().create<BlipLog>(0, 0);
  Writer* w = eng::rt().create<Writer>(num("x", 20), num("y", 20));
  w->dialoguer = num("dialoguer", w->dialoguer);
  w->facer = num("facer", w->facer);
  w->skippable = num("skippable", w->skippable);
  w->charline = num("charline", w->charline);
  w->shake = num("shake", w->shake);
  w->special = num("special", w->special);
  w->textsound = num("textsound", w->textsound);
}

}  // namespace

void add_writer_fixture() {
  eng::rt().register_class<BlipLog>();
  eng::RoomDef room;
  room.name = "fx_writer";
  room.creation_code = make_writer_from_file;
  core::add_fixture_room(std::move(room));
}

}  // namespace text
