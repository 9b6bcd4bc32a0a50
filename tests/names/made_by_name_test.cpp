// Every class the game makes by name, or places in a room of the room table, exists, but for
// the classes still to be built, which are listed here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "app/game.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace {

// Classes the game already names whose code has not landed yet. Whoever builds one deletes
// its line; the test fails while a listed class exists, so the list only shrinks.
const std::set<std::string> kStillToCome = {};  // every class the game names has landed

// Calls fn(text, path from the source root) for each source file of the game.
template <class Fn>
void for_each_game_source(Fn fn) {
  const std::filesystem::path root = ZORBO_SOURCE_DIR;
  for (const char* dir : {"app", "battle", "boss", "core", "frontend", "touch"})
    for (const auto& e : std::filesystem::recursive_directory_iterator(root / dir)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(e.path());
      std::stringstream ss;
      ss << in.rdbuf();
      fn(ss.str(), std::filesystem::relative(e.path(), root).string());
    }
}

// The names each source file of the game makes by name: literal arguments of the calls that
// make by name, and the monster classes the encounter setup writes for the controller to make.
std::map<std::string, std::string> names_made_in_sources() {
  static const char* const kCalls[] = {"create_by_name(", "create_named(", "class_to_make(", "summon_choice(",
                                       "monsterinstancetype["};
  auto quoted_after = [](const std::string& text, size_t at) -> std::string {
    const size_t open = text.find('"', at), end_of_call = text.find_first_of(";\n", at);
    if (open == std::string::npos || open > end_of_call) return "";
    const size_t close = text.find('"', open + 1);
    return close == std::string::npos ? "" : text.substr(open + 1, close - open - 1);
  };
  std::map<std::string, std::string> out;  // name -> a file that makes it
  for_each_game_source([&](const std::string& text, const std::string& file) {
    for (const char* call : kCalls)
      for (size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
        const std::string name = quoted_after(text, at);
        if (!name.empty()) out[name] = file;
      }
  });
  return out;
}

class MadeByName : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { app::setup_game(); }
};

TEST_F(MadeByName, EveryPlacedClassExists) {
  const eng::Runtime& r = eng::rt();
  int placements = 0;
  for (int i = 0; i < r.room_count(); ++i)
    for (const eng::Placement& p : r.room_def(i).instances) {
      ++placements;
      if (kStillToCome.count(p.cls)) continue;
      EXPECT_NE(r.find_class(p.cls), nullptr) << r.room_def(i).name << " places " << p.cls;
    }
  EXPECT_GT(placements, 10);
}

TEST_F(MadeByName, EveryClassCreatedByNameExists) {
  const auto made = names_made_in_sources();
  EXPECT_GT(made.size(), 5u) << "the scan finds the calls";
  for (const auto& [name, file] : made) {
    if (kStillToCome.count(name)) continue;
    EXPECT_NE(eng::rt().find_class(name), nullptr) << file << " makes " << name;
  }
}

TEST_F(MadeByName, TheListOfClassesToComeHoldsOnlyMissingOnesTheGameNames) {
  std::set<std::string> named;
  for (const auto& [name, file] : names_made_in_sources()) named.insert(name);
  for (int i = 0; i < eng::rt().room_count(); ++i)
    for (const eng::Placement& p : eng::rt().room_def(i).instances) named.insert(p.cls);
  for (const std::string& name : kStillToCome) {
    EXPECT_EQ(eng::rt().find_class(name), nullptr) << name << " has landed: delete it from kStillToCome";
    EXPECT_TRUE(named.count(name)) << name << " is named nowhere any more: delete it from kStillToCome";
  }
}

}  // namespace

// Every sprite the game's code names in a literal ("spr_...") is one of the game's sprites: a
// missing one would draw nothing, without a word. A literal ending in "_" is a prefix the code
// completes.
TEST_F(MadeByName, EverySpriteNamedInTheCodeExists) {
  auto is_name = [](const std::string& n) {
    return !n.empty() && n.back() != '_' &&
           n.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") == std::string::npos;
  };
  std::map<std::string, std::string> named;  // sprite -> a file that names it
  for_each_game_source([&](const std::string& text, const std::string& file) {
    for (size_t at = text.find("\"spr_"); at != std::string::npos; at = text.find("\"spr_", at + 1)) {
      const size_t close = text.find('"', at + 1);
      const std::string name = close == std::string::npos ? "" : text.substr(at + 1, close - at - 1);
      if (is_name(name)) named[name] = file;
    }
  });
  EXPECT_GT(named.size(), 50u) << "the scan finds the names";
  for (const auto& [name, file] : named) EXPECT_GE(eng::sprite_find(name), 0) << file << " names " << name;
}
