// "config_options.ini" sets the master gain at once, and only when the file is there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/config_options.h"
#include "core/globals.h"
#include "engine/audio.h"

namespace {

class ConfigOptions : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    char here[4096];
    ASSERT_NE(::getcwd(here, sizeof here), nullptr);
    home_ = here;
    dir_ = fs::temp_directory_path() / ("zorbo-options-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    ASSERT_EQ(::chdir(dir_.c_str()), 0);
    core::reset_globals();
    core::g().flag[15] = core::g().flag[16] = core::g().flag[17] = 1;
    eng::audio().set_master_gain(0.75);
  }
  void TearDown() override {
    // Leave the scratch directory before the next line deletes it.
    ASSERT_EQ(::chdir(home_.c_str()), 0);
    std::filesystem::remove_all(dir_);
  }
  std::string home_;
  std::filesystem::path dir_;
};

TEST_F(ConfigOptions, MasterGainFollowsTheFileAtOnce) {
  std::ofstream("config_options.ini") << "[音量设置]\n1=0.5\n";
  core::read_config_options();
  EXPECT_EQ(core::g().flag[17], 0.5);
  EXPECT_DOUBLE_EQ(eng::audio().master_gain(), 0.5);
}

TEST_F(ConfigOptions, WithoutTheFileTheGainIsLeftAlone) {
  core::read_config_options();
  EXPECT_EQ(core::g().flag[17], 1);
  EXPECT_DOUBLE_EQ(eng::audio().master_gain(), 0.75);
}

// Here the gain does move, from 0.75 to 1, though no volume is given; flag 11 proves the file was
// read.
TEST_F(ConfigOptions, AFileWithoutTheKeyAppliesTheStartVolume) {
  std::ofstream("config_options.ini") << "[自动奔跑]\n0=1\n";
  core::read_config_options();
  EXPECT_EQ(core::g().flag[11], 1);
  EXPECT_DOUBLE_EQ(eng::audio().master_gain(), 1);
}

}  // namespace
