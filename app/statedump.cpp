/*
 * Turns the running game into one JSON object and writes it to a file. A single JsonWriter is
 * threaded through the whole dump: state_json() emits runtime, window and message values first,
 * then has each live instance describe itself through a sink on that same writer. Building the
 * text is separate from writing it, so run() can take a snapshot in a frame hook and save it after
 * the loop.
 */
#include "app/statedump.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/files.h"
#include "engine/json.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace app {
namespace {
// Adds keys to whichever object the writer has open, so the caller must begin and end that object
// around it.
class JsonFields : public eng::FieldSink {
 public:
  explicit JsonFields(eng::JsonWriter& w) : w_(w) {}
  void num(const char* n, double v) override {
    w_.key(n);
    w_.value(v);
  }
  void text(const char* n, const std::string& v) override {
    w_.key(n);
    w_.value(v);
  }
  void handle(const char* n, eng::Id v) override {
    w_.key(n);
    // Ids of zero or below name no instance: 0 or -4 becomes null, 100001 stays a number.
    if (v > 0) w_.value(static_cast<double>(v));
    else w_.null();
  }
  void nums(const char* n, const double* v, size_t k) override {
    w_.key(n);
    w_.begin_array();
    for (size_t i = 0; i < k; ++i) w_.value(v[i]);
    w_.end_array();
  }
  void texts(const char* n, const std::string* v, size_t k) override {
    w_.key(n);
    w_.begin_array();
    for (size_t i = 0; i < k; ++i) w_.value(v[i]);
    w_.end_array();
  }

 private:
  eng::JsonWriter& w_;
};
}  // namespace

std::string state_json() {
  eng::Runtime& r = eng::rt();
  eng::JsonWriter w;
  w.begin_object();
  w.key("frame");
  w.value(static_cast<double>(r.frame()));
  w.key("room");
  w.value(r.room_name());
  w.key("room_speed");
  w.value(r.room_speed);
  w.key("caption");
  w.value(eng::window_get_caption());
  w.key("window");
  w.begin_object();
  const eng::WindowState& ws = eng::window_state();
  w.key("width");
  w.value(ws.width);
  w.key("height");
  w.value(ws.height);
  w.key("fullscreen");
  w.value_bool(ws.fullscreen);
  w.key("centred");
  w.value_bool(ws.centred);
  w.end_object();
  w.key("view");
  w.begin_object();
  w.key("x");
  w.value(r.view.x);
  w.key("y");
  w.value(r.view.y);
  w.key("angle");
  w.value(r.view.angle);
  w.end_object();
  w.key("messages");
  w.begin_array();
  for (const auto& m : eng::messages_shown()) w.value(m);
  w.end_array();
  w.key("global");
  w.begin_object();
  // With no dumper set, "global" is still present as an empty object.
  if (r.global_dumper) r.global_dumper(w);
  w.end_object();
  w.key("instances");
  w.begin_array();
  for (eng::Instance* i : r.live()) {
    w.begin_object();
    w.key("id");
    w.value(static_cast<double>(i->id));
    w.key("class");
    w.value(std::string(i->klass().name));
    w.key("x");
    w.value(i->x);
    w.key("y");
    w.value(i->y);
    w.key("depth");
    w.value(i->depth);
    w.key("visible");
    w.value_bool(i->visible);
    w.key("sprite");
    if (i->sprite_index >= 0) w.value(eng::sprite_name(i->sprite_index));
    else w.null();
    w.key("image_index");
    w.value(i->image_index);
    w.key("fields");
    w.begin_object();
    // The nested object keeps an instance's own field called "x" from clashing with the "x" above.
    JsonFields f(w);
    i->fields(f);
    w.end_object();
    w.end_object();
  }
  w.end_array();
  w.end_object();
  // The result is never empty, which lets run() treat an empty exit_state as not yet taken.
  return w.str() + "\n";
}

bool write_state(const std::string& path) { return write_state_text(path, state_json()); }

bool write_state_text(const std::string& path, const std::string& json) {
  if (eng::write_output_file(path, json)) return true;
  std::fprintf(stderr, "could not write state to %s: %s\n", path.c_str(), std::strerror(errno));
  return false;
}

}  // namespace app
