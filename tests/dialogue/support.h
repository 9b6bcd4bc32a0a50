#pragma once
// Runs the dialogue test room ("fx_dialogue") with the given [dialogue] lines. R is the room's
// first frame, in which the probe opens the dialogue; keys, dumps and shots are given relative
// to it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/harness.h"

namespace dialogue_test {

using testsupport::Game;
using testsupport::instances_of;
using testsupport::Json;

// Built by appending: GCC 12 warns falsely on "literal" + std::string temporaries.
inline std::string rel_name(const char* stem, long rel, const char* ext) {
  std::string s = stem;
  s += std::to_string(rel);
  s += ext;
  return s;
}

struct Keys {
  std::vector<std::pair<long, std::string>> at;  // frame relative to R, event ("tap Z")
  Keys& add(long rel, const std::string& ev) {
    at.emplace_back(rel, ev);
    return *this;
  }
  // A confirm tap every `every` frames from `from` to `to`.
  Keys& taps(long from, long to, long every, const std::string& key = "Z") {
    for (long f = from; f <= to; f += every) add(f, "tap " + key);
    return *this;
  }
};

struct DialogueRun {
  Game g;
  long R = 0;

  explicit DialogueRun(const std::string& ini) {
    g.fixture("fx_dialogue");
    g.write("fx_dialogue.ini", "[dialogue]\n" + ini);
    auto r = g.run({"--frames", "34", "--seed", "1"});
    EXPECT_EQ(r.status, 0) << r.err;
    auto probe = instances_of(r.state, "DialogueProbe");
    EXPECT_EQ(probe.size(), 1u) << "the test room did not start";
    if (!probe.empty()) R = static_cast<long>(probe[0]["fields"]["born"].num()) + 1;
  }

  Json run(long frames, const Keys& keys = {}, std::initializer_list<long> dumps = {},
           std::initializer_list<long> shots = {}) {
    return run_v(frames, keys, std::vector<long>(dumps), std::vector<long>(shots));
  }
  Json run_v(long frames, const Keys& keys, const std::vector<long>& dumps, const std::vector<long>& shots = {}) {
    std::string script;
    for (const auto& k : keys.at) script += std::to_string(R + k.first) + " " + k.second + "\n";
    g.keys(script);
    std::vector<std::string> args = {"--frames", std::to_string(R + frames), "--seed", "1"};
    for (long d : dumps) {
      args.push_back("--state-at");
      args.push_back(std::to_string(R + d) + ":" + g.path(rel_name("s", d, ".json")));
    }
    for (long s : shots) {
      args.push_back("--shot");
      args.push_back(std::to_string(R + s) + ":" + g.path(rel_name("shot", s, ".png")));
    }
    auto r = g.run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.state;
  }
  Json at(long rel) const { return g.json(rel_name("s", rel, ".json")); }
  std::string shot(long rel) const { return g.path(rel_name("shot", rel, ".png")); }

  // The probe's log, with frames made relative to R.
  struct Log {
    double opened, closed, choicer_first, choicer_last;
    size_t boxes, writers, faces, choicers;
  };
  Log log(const Json& state) const {
    auto p = instances_of(state, "DialogueProbe");
    if (p.empty()) return {};
    const Json& f = p[0]["fields"];
    auto rel = [&](const char* k) { return f[k].num() < 0 ? -1 : f[k].num() - double(R); };
    return {rel("opened"),       rel("closed"),         rel("choicer_first"), rel("choicer_last"),
            f["boxes"].a.size(), f["writers"].a.size(), f["faces"].a.size(),  f["choicers"].a.size()};
  }
};

// The fields of the only (or first) instance of a class, or null.
inline Json only(const Json& state, const std::string& cls) {
  auto v = instances_of(state, cls);
  return v.empty() ? Json() : v[0];
}
inline Json fields(const Json& state, const std::string& cls) {
  Json i = only(state, cls);
  return i.is_null() ? Json() : i["fields"];
}
inline double global(const Json& state, const char* name) { return state["global"][name].num(); }
inline double flag(const Json& state, const char* index) {
  const Json& f = state["global"]["flag"][index];
  return f.is_null() ? 0 : f.num();
}

}  // namespace dialogue_test
