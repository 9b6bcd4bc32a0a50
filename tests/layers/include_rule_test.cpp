// Includes point down the layers only, as ARCHITECTURE.md draws them, and within battle/ the
// subfolders stay below the controller. The build holds the first rule too (each layer sees only
// the folders below it); this test also names the file and the line that broke it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The folders each layer may include from, its own among them.
const std::map<std::string, std::set<std::string>> kSees = {
    {"engine", {"engine"}},
    {"core", {"engine", "core"}},
    {"battle", {"engine", "core", "battle"}},
    {"boss", {"engine", "core", "battle", "boss"}},
    {"frontend", {"engine", "core", "battle", "boss", "frontend"}},
    {"touch", {"engine", "core", "touch"}},
    {"app", {"engine", "core", "battle", "boss", "frontend", "touch", "app"}},
};

// The one file at battle/'s top level that its subfolders use: the battle message.
const std::set<std::string> kBattleTopForSubfolders = {"battle/battle_text.h"};

struct Include {
  std::string file;  // from the source root
  int line;
  std::string target;  // as written between the quotes
};

std::vector<Include> includes_of(const std::string& dir) {
  const std::filesystem::path root = ZORBO_SOURCE_DIR;
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root / dir)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(e.path());
    std::string text;
    int n = 0;
    std::smatch m;
    while (std::getline(in, text)) {
      ++n;
      if (std::regex_search(text, m, kInclude))
        out.push_back({std::filesystem::relative(e.path(), root).generic_string(), n, m[1].str()});
    }
  }
  return out;
}

std::string first_part(const std::string& path) { return path.substr(0, path.find('/')); }

// The folder a battle file sits in below battle/, or "" for battle/'s top level.
std::string battle_subfolder(const std::string& path) {
  const size_t a = path.find('/'), b = path.find('/', a + 1);
  return b == std::string::npos ? "" : path.substr(a + 1, b - a - 1);
}

TEST(IncludeRule, EveryLayerIncludesOnlyTheFoldersBelowIt) {
  int seen = 0;
  for (const auto& [layer, sees] : kSees)
    for (const Include& i : includes_of(layer)) {
      ++seen;
      // A path that climbs out of its folder would slip past the build's include roots.
      EXPECT_EQ(i.target.find(".."), std::string::npos) << i.file << ":" << i.line << " includes " << i.target;
      if (i.target.find('/') == std::string::npos) continue;  // a generated header beside the build
      EXPECT_TRUE(sees.count(first_part(i.target)))
          << i.file << ":" << i.line << " includes " << i.target << ", above " << layer;
    }
  EXPECT_GT(seen, 1000) << "the scan finds the includes";
}

TEST(IncludeRule, BattlesSubfoldersNeverReachTheController) {
  int seen = 0;
  for (const Include& i : includes_of("battle")) {
    if (battle_subfolder(i.file).empty() || first_part(i.target) != "battle") continue;
    ++seen;
    if (!battle_subfolder(i.target).empty() || kBattleTopForSubfolders.count(i.target)) continue;
    ADD_FAILURE() << i.file << ":" << i.line << " includes " << i.target << " from battle/'s top level";
  }
  EXPECT_GT(seen, 50) << "the scan finds the subfolders' includes";
}

}  // namespace
