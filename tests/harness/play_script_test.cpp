// ./play builds what playing needs and starts the game; the test programs are not its business.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/harness.h"

namespace {

void write_tool(const std::string& path, const std::string& body) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path) << "#!/usr/bin/env bash\n" << body;
  ::chmod(path.c_str(), 0755);
}

}  // namespace

TEST(PlayScript, BuildsOnlyTheGameThenStartsItInItsPlayFolder) {
  testsupport::Game g;
  // A copy of the script beside stand-ins: cmake only says how it was asked, the game where it ran.
  std::filesystem::copy_file(std::string(ZORBO_SOURCE_DIR) + "/play", g.path("play"));
  write_tool(g.path("tools/setup-deps"), "exit 0\n");
  write_tool(g.path("bin/cmake"), "echo \"$*\" >> \"" + g.path("cmake.log") + "\"\n");
  write_tool(g.path("build/zorbo"), "echo \"$PWD $*\" > \"" + g.path("game.log") + "\"\n");
  std::filesystem::create_directories(g.path("build/playdir"));
  const std::string cmd = "PATH='" + g.path("bin") + "':\"$PATH\" bash '" + g.path("play") + "' --seed 3 > '" +
                          g.path("out.txt") + "' 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << g.read("out.txt");

  std::string log = g.read("cmake.log");
  size_t build = log.find("--build");
  ASSERT_NE(build, std::string::npos) << log;
  std::string build_line = log.substr(build, log.find('\n', build) - build);
  EXPECT_NE(build_line.find("--target zorbo"), std::string::npos) << build_line;
  EXPECT_EQ(g.read("game.log"), g.path("build/playdir") + " --seed 3\n");
}
