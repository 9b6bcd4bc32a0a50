#pragma once
// The command line of the game and its headless harness.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct FrameFile {
  long frame;
  std::string path;
};

struct Options {
  bool headless = false;
  std::optional<uint64_t> seed;
  long frames = -1;  // -1: run until the game ends
  std::string keys;
  std::vector<FrameFile> shots;
  std::string state;
  std::vector<FrameFile> state_at;
  std::string dir;
  std::string room;  // the room to open after the boot's start-up instead of the warning room
  bool drive = false;
};

// Parses argv; on error returns false with a message naming the bad option.
bool parse_options(int argc, const char* const* argv, Options& out, std::string& error);

}  // namespace app
