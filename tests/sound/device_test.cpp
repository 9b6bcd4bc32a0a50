// The audio device through SDL's disk driver: the block it mixes at a time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "app/audio_sdl.h"
#include "engine/audio.h"

namespace {

TEST(AudioDevice, ABlockIsMixedAndPlayedWithinHalfAGameFrame) {
  const std::string out =
      (std::filesystem::temp_directory_path() / ("zorbo-disk-" + std::to_string(::getpid()))).string();
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  ::setenv("SDL_DISKAUDIODELAY", "0", 1);
  app::audio_open(false);
  const int block = app::audio_device_block();
  ASSERT_GT(block, 0) << "the disk driver did not open";
  // At 30 frames a second a game frame lasts 1470 output frames.
  EXPECT_LE(block, eng::kAudioRate / 30 / 2);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  app::audio_close();
  EXPECT_EQ(app::audio_device_block(), 0);
  EXPECT_GT(std::filesystem::file_size(out), 0u);
  std::filesystem::remove(out);
}

}  // namespace
