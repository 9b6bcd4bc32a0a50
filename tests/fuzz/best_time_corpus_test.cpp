// The best-time record reader over its corpus of odd files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/fuzz/best_time_target.h"

namespace {

TEST(FuzzCorpus, BestTimeReaderSurvivesEveryInput) {
  std::filesystem::path dir = std::filesystem::path(ZORBO_SOURCE_DIR) / "tests/fuzz/corpus/best_time";
  // Counted so that an emptied corpus folder fails instead of passing with nothing run.
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string bytes = ss.str();
    // Cuts the file at about sixteen evenly spaced lengths: 100 bytes give a step of 7, so 0, 7,
    // up to 98. That misses the full 100, hence the separate call after the loop.
    for (size_t cut = 0; cut <= bytes.size(); cut += 1 + bytes.size() / 16)
      fuzz::best_time_target(reinterpret_cast<const uint8_t*>(bytes.data()), cut);
    fuzz::best_time_target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ++n;
  }
  EXPECT_GT(n, 3);
}

TEST(BestTimeReader, ReadsAWrittenRecordAndRefusesWhatIsOutOfRange) {
  // Minutes and milliseconds are each one past their top values, 99 and 999. Such a value reads as
  // 0; it is not clamped to the top.
  const boss::BestTime t = boss::best_time_from(
      eng::IniFile::parse("[iH5MwV_]\niJC3SnE_=" + boss::encrypt(42) + "\nnnA7BwC_=" + boss::encrypt(100) +
                          "\nlVhWWV_=" + boss::encrypt(1000) + "\nXYgJHE_=" + boss::encrypt(1) + "\n"));
  EXPECT_EQ(t.seconds, 42);
  EXPECT_EQ(t.minutes, 0) << "no clock shows 100 minutes";
  EXPECT_EQ(t.mili, 0) << "nor 1000 milliseconds";
  EXPECT_EQ(t.reached, 1);
  // The decimal point goes with every other non-digit.
  EXPECT_EQ(boss::decrypt(boss::encrypt(0.5)), 50);
}

}  // namespace
