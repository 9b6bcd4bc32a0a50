/*
 * Owns the single global record behind g() and turns it into JSON for the state dump. The
 * registered callback walks Global::visit, writing each name as a key and letting DumpValue's
 * overloads choose the form by type.
 */
#include "core/globals.h"

#include <memory>

#include "engine/json.h"
#include "engine/runtime.h"

namespace core {
namespace {

std::unique_ptr<Global>& record() {
  static std::unique_ptr<Global> r = std::make_unique<Global>();
  return r;
}

// Writes one global's value in the state dump's form.
struct DumpValue {
  eng::JsonWriter& w;
  void operator()(double v) const { w.value(v); }
  void operator()(const std::string& v) const { w.value(v); }
  void operator()(eng::Id v) const {  // instance handle
    if (v > 0) w.value(static_cast<double>(v));
    else w.null();
  }
  void operator()(int v) const {  // asset number; -1 for none
    if (v >= 0) w.value(v);
    else w.null();
  }
  template <class T, size_t N>
  void operator()(const std::array<T, N>& a) const {
    w.begin_array();
    for (const T& e : a) (*this)(e);
    w.end_array();
  }
  template <class T, size_t N>
  void operator()(const Sparse<T, N>& a) const {
    // A table whose only non-default entry is 20, holding 3, becomes an object with key "20" and
    // value 3; an untouched table becomes an empty object.
    w.begin_object();
    for (size_t i = 0; i < N; ++i)
      if (a[i] != T{}) {
        w.key(std::to_string(i));
        (*this)(a[i]);
      }
    w.end_object();
  }
};

}  // namespace

Global& g() { return *record(); }

// Assigning through the pointer keeps the address.
void reset_globals() { *record() = Global{}; }  // in place: references stay valid

void register_global_dumper() {
  eng::rt().global_dumper = [](eng::JsonWriter& w) {
    DumpValue dv{w};
    g().visit([&](const char* name, const auto& value) {
      w.key(name);
      dv(value);
    });
  };
}

}  // namespace core
