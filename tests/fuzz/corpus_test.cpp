// Runs every fuzz target over its corpus of odd inputs, and pins what the readers make of some.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/fuzz/targets.h"

namespace {

using namespace std::string_literals;

// Binary mode keeps CR, LF and NUL bytes as they are on disk. A file that cannot be opened comes
// back as an empty string, without an error.
std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The targets return nothing and abort when a check fails, so a broken rule ends the whole test
// program; coming back from the call is the pass.
void run_corpus(const std::string& name, void (*target)(const uint8_t*, size_t)) {
  std::filesystem::path dir = std::filesystem::path(ZORBO_SOURCE_DIR) / "tests/fuzz/corpus" / name;
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    std::string bytes = slurp(e.path());
    // The whole file goes first because the loop below stops short of it. For 100 bytes the step
    // is 7, giving cuts at 0, 7, up to 98; under 16 bytes the step is 1 and every shorter prefix
    // runs.
    target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // Every prefix too: truncated files are what a crash mid-write used to leave.
    for (size_t cut = 0; cut < bytes.size(); cut += 1 + bytes.size() / 16)
      target(reinterpret_cast<const uint8_t*>(bytes.data()), cut);
    ++n;
  }
  EXPECT_GT(n, 3) << "corpus " << name << " is missing";
}

TEST(FuzzCorpus, IniReaderSurvivesEveryInput) { run_corpus("ini", fuzz::ini_target); }
TEST(FuzzCorpus, KeyScriptReaderSurvivesEveryInput) { run_corpus("keys", fuzz::keys_target); }
TEST(FuzzCorpus, TouchStateReaderSurvivesEveryInput) { run_corpus("mobile_config", fuzz::mobile_config_target); }
TEST(FuzzCorpus, JoystickLayoutReaderSurvivesEveryInput) { run_corpus("touchconfig", fuzz::touchconfig_target); }
TEST(FuzzCorpus, ArrowButtonLayoutReaderSurvivesEveryInput) {
  run_corpus("touchconfig_button", fuzz::touchconfig_button_target);
}

TEST(IniReader, ToleratesWhatEditorsProduce) {
  struct Case {
    const char* name;
    std::string bytes;
    double want;  // KEYBOARD_CONTROLS/4, default 90
  };
  // 65 means the value was read and 90 that the reader fell back to the default, so a row cannot
  // pass by accident. The NUL row is split into two literals because "\05" would be one octal
  // escape, and its s suffix keeps the bytes after the NUL.
  const Case cases[] = {
      {"plain", "[KEYBOARD_CONTROLS]\n4=65\n", 65},
      {"bom and crlf", "\xEF\xBB\xBF[KEYBOARD_CONTROLS]\r\n4=65\r\n", 65},
      {"cr only", "[KEYBOARD_CONTROLS]\r4=65\r", 65},
      {"nul bytes",
       "[KEYBOARD_CONTROLS]\n4=6\0"
       "5\n"s,
       65},
      {"quoted", "[KEYBOARD_CONTROLS]\n4=\"65\"\n", 65},
      {"truncated last line", "[KEYBOARD_CONTROLS]\n4=65", 65},
      {"duplicate key, last wins", "[KEYBOARD_CONTROLS]\n4=1\n4=65\n", 65},
      {"spaces", "[ KEYBOARD_CONTROLS ]\n  4 =  65  \n", 65},
      {"decimal", "[KEYBOARD_CONTROLS]\n4=65.5\n", 65.5},
      {"not a number", "[KEYBOARD_CONTROLS]\n4=abc\n", 90},
      {"trailing junk", "[KEYBOARD_CONTROLS]\n4=65abc\n", 90},
      {"too big", "[KEYBOARD_CONTROLS]\n4=1e999\n", 90},
      {"empty", "[KEYBOARD_CONTROLS]\n4=\n", 90},
      {"key before any section", "4=65\n", 90},
      {"other section", "[GAMEPAD_CONTROLS]\n4=65\n", 90},
  };
  for (const Case& c : cases) {
    eng::IniFile f = eng::IniFile::parse(c.bytes);
    EXPECT_EQ(f.read_real("KEYBOARD_CONTROLS", "4", 90), c.want) << c.name;
  }
}

TEST(IniReader, AFileOfManyKeysAndSectionsReadsQuickly) {
  std::string bytes;
  // Each of the 5000 sections is opened again twenty times, never twice in a row. Key i lands in
  // section i % 5000, so k99999 is in s4999 and k5000 in s0.
  for (int i = 0; i < 100000; ++i)
    bytes += "[s" + std::to_string(i % 5000) + "]\nk" + std::to_string(i) + "=" + std::to_string(i) + "\n";
  auto start = std::chrono::steady_clock::now();
  eng::IniFile f = eng::IniFile::parse(bytes);
  EXPECT_EQ(f.read_real("s4999", "k99999", -1), 99999);
  EXPECT_EQ(f.read_real("s0", "k5000", -1), 5000);
  // The key exists, but in another section, so the default must come back.
  EXPECT_EQ(f.read_real("s1", "k5000", -1), -1);
  // The limit covers the parse and the three reads. Searching 5000 sections one by one for 100000
  // headers could take hundreds of millions of comparisons.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(IniReader, WritesAtomicallyAndReadsBack) {
  namespace fs = std::filesystem;
  // The process id keeps test programs running side by side out of each other's folder, which
  // matters because the files in it are counted and then deleted.
  fs::path dir = fs::temp_directory_path() / ("zorbo-ini-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string path = (dir / "controls.ini").string();
  eng::ini_open(path);
  eng::ini_write_real("KEYBOARD_CONTROLS", "0", 40);
  eng::ini_write_string("Tarn_Stats", "tarn_name_", "塔恩");
  // Closed before the folder is listed, so the count is taken once writing is over.
  eng::ini_close();
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 1);  // no temporary file left behind
  eng::ini_open(path);
  EXPECT_EQ(eng::ini_read_real("KEYBOARD_CONTROLS", "0", -1), 40);
  EXPECT_EQ(eng::ini_read_string("Tarn_Stats", "tarn_name_", ""), "塔恩");
  EXPECT_TRUE(eng::ini_section_exists("Tarn_Stats"));
  // The section must not appear merely because its bracketed name was stored as a value.
  eng::ini_write_string("Notes", "0", "[GAMEPAD_CONTROLS]");  // a value that looks like a section
  EXPECT_FALSE(eng::ini_section_exists("GAMEPAD_CONTROLS"));
  eng::ini_close();
  // The checks above are all EXPECTs, so a failed one still reaches this cleanup.
  fs::remove_all(dir);
}

TEST(SafePath, KeepsPathsInsideTheGameFolder) {
  EXPECT_EQ(eng::safe_relative_path("mus/joker.ogg"), "mus/joker.ogg");
  EXPECT_EQ(eng::safe_relative_path("./config//zorbo_config.ini"), "config/zorbo_config.ini");
  EXPECT_EQ(eng::safe_relative_path("mus\\a.ogg"), "mus/a.ogg");
  // An empty result is the refusal. The list has an empty path, absolute paths, a drive letter, a
  // server path, and climbs that start at once or only after entering a folder.
  for (const char* bad : {"", "/etc/passwd", "../x", "mus/../../x", "C:\\x", "\\\\server\\x"})
    EXPECT_EQ(eng::safe_relative_path(bad), "") << bad;
}

}  // namespace
