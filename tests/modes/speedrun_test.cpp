// The speed-run overlay's clocks, their stop at the boss's end, the panel's fades and
// numbers, and the best-time record's scripts.
#include <unistd.h>
#include <filesystem>
#include <fstream>

#include <cmath>
#include <iterator>

#include "battle/soul/heart.h"
#include "boss/modes/best_time.h"
#include "boss/modes/speedrunner.h"
#include "engine/system.h"
#include "tests/modes/fixture.h"

namespace {

// Checks the speed-run overlay and the best-time record, which meet in the globals. A
// Speedrunner's step advances two clocks there, one from elapsed time and one by counting frames,
// and the text functions format whatever the globals hold. Clearing the overlay's active field
// stops both clocks, and check_best_time then marks the record. savetime writes the best time to a
// file and loadtime reads it back, so the file tests work in a scratch folder and reset the
// globals between the two.
TEST_F(Modes, TheClocksCarryAndWrapAtTheirLimits) {
  core::Global& gl = core::g();
  boss::Speedrunner* s = eng::rt().create<boss::Speedrunner>(0, 0);
  struct Case {
    const char* name;
    double mili, sec, min, ff, fs, fm, frame_seconds;
    const char* real;
    const char* frame;
  };
  // In the first row 2.5 s is 2500 ms: two seconds carry, 10 to 12, and 500 ms remain, while the
  // frame clock gains just one frame. In the second, 999 + 1 ms and 29 + 1 frames each fill a
  // second, which fills the minute. At 99 minutes the two differ: the real clock keeps its minutes
  // as the seconds roll to 0, the frame clock returns to zero.
  const Case cases[] = {
      {"a long frame carries two seconds", 0, 10, 0, 0, 0, 0, 2.5, "00:12:500", "00:00:01"},
      {"the minute", 999, 59, 3, 29, 59, 3, 0.001, "04:00:000", "04:00:00"},
      {"the real clock stays at 99 minutes", 999, 59, 99, 0, 0, 0, 0.001, "99:00:000", "00:00:01"},
      {"the frame clock wraps to 0", 0, 0, 0, 29, 59, 99, 0.001, "00:00:001", "00:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gl.timer_mili = c.mili;
    gl.timer_seconds = c.sec;
    gl.timer_minutes = c.min;
    gl.f_timer_frames = c.ff;
    gl.f_timer_seconds = c.fs;
    gl.f_timer_minutes = c.fm;
    // Sets the frame time that the step below adds to the real clock. on_step is called directly
    // so that each case gets exactly one step.
    eng::clock_frame(c.frame_seconds);
    s->on_step();
    EXPECT_EQ(boss::speedrun_real_text(), c.real);
    EXPECT_EQ(boss::speedrun_frame_text(), c.frame);
  }
}

TEST_F(Modes, TheClocksStopAtTheEndAndThePanelFades) {
  core::Global& gl = core::g();
  boss::Speedrunner* s = eng::rt().create<boss::Speedrunner>(0, 0);
  frames(19);
  EXPECT_NEAR(s->alpha, 0.75, 1e-9);
  EXPECT_EQ(s->vspeed(), 0) << "slid down into view and stopped";
  EXPECT_GT(s->y, -5);
  EXPECT_EQ(gl.f_timer_frames, 19);
  // Stands in for the boss's end: the test stops the overlay by hand and then asks for the record
  // check itself.
  s->active = 0;
  boss::check_best_time();
  EXPECT_EQ(gl.bestreached, 1);
  EXPECT_EQ(gl.firstreached, 1);
  const double frozen = gl.f_timer_frames, mili = gl.timer_mili;
  frames(30);
  EXPECT_EQ(gl.f_timer_frames, frozen);
  EXPECT_EQ(gl.timer_mili, mili);
  EXPECT_EQ(s->alpha, 0);
  // A soul on screen dims the panel to 0.3 and its absence brings it back to 1; nine frames are
  // enough either way.
  eng::rt().create<battle::Heart>(300, 300);
  frames(9);
  EXPECT_NEAR(s->alpha2, 0.3, 1e-9);
  eng::rt().destroy_all<battle::Heart>();
  frames(9);
  EXPECT_NEAR(s->alpha2, 1, 1e-9);
}

// A whole value prints without decimals, any other with two.
TEST_F(Modes, PanelNumbersAreWholeWhenWhole) {
  EXPECT_EQ(boss::speedrun_number(12), "12");
  EXPECT_EQ(boss::speedrun_number(-3), "-3");
  EXPECT_EQ(boss::speedrun_number(2.5), "2.50");
  EXPECT_EQ(boss::speedrun_number(1.0 / 3), "0.33");
}

TEST(BestTime, EncryptAndDecryptAreInverse) {
  EXPECT_EQ(boss::decrypt("MA=="), 0);
  EXPECT_EQ(boss::base64_encode("0"), "MA==");
  for (double n : {0.0, 1.0, 59.0, 999.0, 99.0}) EXPECT_EQ(boss::decrypt(boss::encrypt(n)), n) << n;
  // Lengths 2 and 4 leave different remainders over groups of three bytes, so the two cases cover
  // one and two padding signs.
  EXPECT_EQ(boss::base64_decode(boss::base64_encode("ab")), "ab");
  EXPECT_EQ(boss::base64_decode(boss::base64_encode("abcd")), "abcd");
  // Whatever it is given, a number comes out.
  for (const char* odd : {"", "====", "!!!!", "\xff\xfe", "MTIzNDU2Nzg5MDEyMzQ1Njc4OTA=", "LTE="})
    EXPECT_TRUE(std::isfinite(boss::decrypt(odd))) << odd;
}

// The record file in a scratch folder, which the scripts reach by its plain name.
class BestTimeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    old_ = fs::current_path();
    // The process id keeps test runs going on at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("zorbo-besttime-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    fs::current_path(dir_);
    core::reset_globals();
  }
  void TearDown() override {
    // Leave the folder before deleting it, or the process would be left with a working directory
    // that is gone.
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  // A missing file reads as an empty string.
  static std::string read() {
    std::ifstream in(boss::kTimeFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the next call reads it.
  void write(const std::string& bytes) { std::ofstream(boss::kTimeFile, std::ios::binary) << bytes; }
  std::filesystem::path old_, dir_;
};

TEST_F(BestTimeFile, SavedTimesLoadBack) {
  core::Global& gl = core::g();
  gl.timer_minutes_max = 12;
  gl.timer_seconds_max = 34;
  gl.timer_mili_max = 567;
  gl.firstreached = 1;
  // Old content, to show that savetime replaces the file rather than adding to it.
  write("[old]\nstale=1\n");
  boss::savetime();
  const std::string text = read();
  EXPECT_EQ(text.find("stale"), std::string::npos) << "the old file is gone";
  EXPECT_NE(text.find("[iH5MwV_]"), std::string::npos);
  // Clears the times in memory, so the values checked below can only have come from the file.
  core::reset_globals();
  boss::loadtime();
  EXPECT_EQ(gl.timer_minutes_max, 12);
  EXPECT_EQ(gl.timer_seconds_max, 34);
  EXPECT_EQ(gl.timer_mili_max, 567);
  EXPECT_EQ(gl.firstreached, 1);
}

TEST_F(BestTimeFile, AMissingOrHostileFileGivesDefaults) {
  core::Global& gl = core::g();
  gl.timer_minutes_max = 7;
  boss::loadtime();
  EXPECT_EQ(gl.timer_minutes_max, 7) << "nothing happens without the file";
  // 5000 is too large for any part of the clock. The other entries are not base64, a number of
  // 4000 digits, and 3.
  const std::string big = boss::encrypt(5000);
  write("[iH5MwV_]\nnnA7BwC_=" + big + "\nlVhWWV_=%%%%\niJC3SnE_=" + boss::base64_encode(std::string(4000, '9')) +
        "\nXYgJHE_=" + boss::encrypt(3) + "\n");
  boss::loadtime();
  // Unlike a missing file, a bad entry does overwrite: the 7 set above becomes 0.
  EXPECT_EQ(gl.timer_minutes_max, 0);
  EXPECT_EQ(gl.timer_mili_max, 0);
  EXPECT_EQ(gl.timer_seconds_max, 0);
  EXPECT_EQ(gl.firstreached, 0);
}

}  // namespace
