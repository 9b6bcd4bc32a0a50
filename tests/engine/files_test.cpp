// Files from outside that are not what their names promise: folders, named pipes, endless or
// huge files, symlinks; and outputs that must reach what stands at their path.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/ini.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// A folder of its own for each test, removed with everything in it when the object goes out of
// scope. Declare it before anything that uses its paths, so that it is destroyed last.
class Scratch {
 public:
  Scratch() {
    static std::atomic<int> n{0};
    // The process id keeps parallel test runs apart and the counter keeps apart the folders within
    // one run. A folder left by an earlier process with the same id is cleared first.
    dir_ = fs::temp_directory_path() / ("zorbo-files-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~Scratch() { fs::remove_all(dir_); }
  std::string path(const std::string& rel) const { return (dir_ / rel).string(); }
  void write(const std::string& rel, const std::string& bytes) const {
    // The temporary stream closes at the end of the statement, so the bytes are in the file when
    // write returns.
    std::ofstream(path(rel), std::ios::binary) << bytes;
  }
  std::string read(const std::string& rel) const {
    std::ifstream in(path(rel), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  void fifo(const std::string& rel) const { ASSERT_EQ(::mkfifo(path(rel).c_str(), 0600), 0); }

 private:
  fs::path dir_;
};

// Feeds a named pipe from another thread until `stop`, so a reader that waits on it is never
// stuck for good; counts what a reader took.
class PipeFeeder {
 public:
  PipeFeeder(const std::string& path, size_t cap) {
    // With the signal ignored, a write to a pipe whose reader has closed returns an error, which
    // ends the loop below, and does not kill the test process. The setting holds for the whole
    // process.
    std::signal(SIGPIPE, SIG_IGN);  // the reader may stop first
    t_ = std::thread([this, path, cap] {
      std::string zeros(65536, '\0');
      while (!stop_) {
        // Opening a pipe for writing without waiting fails while nobody has it open for reading.
        // The thread therefore tries again every 5 ms and can see stop_ in between.
        int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd < 0) {
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
          continue;
        }
        ::fcntl(fd, F_SETFL, 0);
        // The descriptor is blocking by now, so a full pipe makes write wait for the reader. The
        // feeding ends at cap bytes, on stop_, or when the reader closes.
        while (!stop_ && fed_ < cap) {
          ssize_t w = ::write(fd, zeros.data(), zeros.size());
          if (w <= 0) break;
          fed_ += static_cast<size_t>(w);
        }
        ::close(fd);
        // Only one opening of the pipe is served; the thread does not wait for a second reader.
        return;
      }
    });
  }
  ~PipeFeeder() {
    // The flag is set before the join, or a feeder that never met a reader would go on trying and
    // the join would not return.
    stop_ = true;
    t_.join();
  }
  // Counts bytes the pipe accepted, which may run ahead of what the reader has taken. A count of 0
  // shows that no data went in.
  size_t fed() const { return fed_; }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<size_t> fed_{0};
  std::thread t_;
};

}  // namespace

// Nobody writes to the pipe here, so a plain blocking open would hang the test. A symlink counts
// as the file it leads to, and a folder is refused even where regular_only is false.
TEST(ReadFile, RefusesWhatIsNotARegularFileWithoutWaiting) {
  Scratch s;
  s.write("plain.ini", "[a]\nb=1\n");
  fs::create_directories(s.path("folder.ini"));
  s.fifo("pipe.ini");
  fs::create_symlink(s.path("plain.ini"), s.path("link.ini"));
  struct Case {
    const char* name;
    bool regular_only;
    eng::ReadStatus want;
  } cases[] = {
      {"plain.ini", true, eng::ReadStatus::ok},           {"link.ini", true, eng::ReadStatus::ok},
      {"folder.ini", true, eng::ReadStatus::not_regular}, {"folder.ini", false, eng::ReadStatus::not_regular},
      {"pipe.ini", true, eng::ReadStatus::not_regular},   {"nothing.ini", true, eng::ReadStatus::missing},
  };
  for (const Case& c : cases) {
    // Starts filled to show that a refused read clears the output and does not leave old content
    // in it.
    std::string out = "stale";
    EXPECT_EQ(eng::read_file(s.path(c.name), 1 << 20, out, c.regular_only), c.want) << c.name;
    EXPECT_EQ(out.empty(), c.want != eng::ReadStatus::ok) << c.name;
  }
}

TEST(ReadFile, StopsAtTheLimitKeepingWhatFits) {
  Scratch s;
  s.write("f", "0123456789");
  std::string out;
  // The limit is inclusive: 10 bytes with a limit of 10 are ok, while a limit of 4 gives too_large
  // and keeps the first four.
  EXPECT_EQ(eng::read_file(s.path("f"), 10, out), eng::ReadStatus::ok);
  EXPECT_EQ(eng::read_file(s.path("f"), 4, out), eng::ReadStatus::too_large);
  EXPECT_EQ(out, "0123");
  // An endless source on a pipe, where pipes are allowed: read no further than the limit.
  s.fifo("endless");
  // The feeder offers up to 1 GiB against a limit of 1 MiB, so only the limit can end the read.
  PipeFeeder feed(s.path("endless"), size_t{1} << 30);
  EXPECT_EQ(eng::read_file(s.path("endless"), 1 << 20, out, false), eng::ReadStatus::too_large);
  EXPECT_EQ(out.size(), size_t{1} << 20);
}

// Both load as false, the same result as for no file, but the reason is told on stderr.
TEST(IniLoad, APipeOrAFolderReadsAsMissing) {
  Scratch s;
  s.fifo("controls.ini");
  fs::create_directories(s.path("touchconfig.ini"));
  for (const char* name : {"controls.ini", "touchconfig.ini"}) {
    eng::IniFile f;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(f.load(s.path(name))) << name;
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
  }
}

TEST(WriteOutput, ASymlinkIsFollowedAndStaysALink) {
  Scratch s;
  fs::create_directories(s.path("elsewhere"));
  s.write("elsewhere/real.json", "old");
  fs::create_symlink(s.path("elsewhere/real.json"), s.path("link.json"));
  // A relative target counts from the folder of the link, not from the working directory, so the
  // new file must appear inside elsewhere.
  fs::create_symlink("elsewhere/new.json", s.path("dangling.json"));  // relative, no target yet
  ASSERT_TRUE(eng::write_output_file(s.path("link.json"), "new"));
  ASSERT_TRUE(eng::write_output_file(s.path("dangling.json"), "made"));
  EXPECT_TRUE(fs::is_symlink(s.path("link.json")));
  EXPECT_TRUE(fs::is_symlink(s.path("dangling.json")));
  EXPECT_EQ(s.read("elsewhere/real.json"), "new");
  EXPECT_EQ(s.read("elsewhere/new.json"), "made");
  // Nothing left beside the target.
  EXPECT_EQ(std::distance(fs::directory_iterator(s.path("elsewhere")), fs::directory_iterator()), 2);
}

TEST(WriteOutput, APipeIsWrittenInPlace) {
  Scratch s;
  s.fifo("out.json");
  // The read end is opened first and without waiting, so that the writer finds a reader. The 13
  // bytes fit in the pipe's buffer, which lets one thread write and then read.
  int rd = ::open(s.path("out.json").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(rd, 0);
  ASSERT_TRUE(eng::write_output_file(s.path("out.json"), "{\"frame\": 1}\n"));
  char buf[64] = {};
  EXPECT_EQ(::read(rd, buf, sizeof buf), 13);
  EXPECT_STREQ(buf, "{\"frame\": 1}\n");
  ::close(rd);
  struct stat st;
  // lstat looks at the path itself, so a regular file moved over the pipe would show here.
  ASSERT_EQ(::lstat(s.path("out.json").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe was replaced";
  // A folder at the path is an error, not something to replace.
  fs::create_directories(s.path("dir.json"));
  EXPECT_FALSE(eng::write_output_file(s.path("dir.json"), "x"));
  EXPECT_TRUE(fs::is_directory(s.path("dir.json")));
}

// A file goes only if its name is a non-empty base, .tmp and a number that is no running process,
// and it lies directly in the folder. The kept names each break one condition: a live process, no
// number, 12a, no base, a subfolder, and a directory.
TEST(StaleTemps, OnlyTheGameOwnDeadTemporaryFilesGo) {
  Scratch s;
  const std::string me = std::to_string(::getpid());
  fs::create_directories(s.path("sub"));
  s.write("controls.ini", "[k]\n");
  s.write("controls.ini.tmp999999999", "");  // no such process: stale
  s.write("touchconfig.ini.tmp999999998", "");
  s.write("mobile_config.ini.tmp" + me, "");  // a write in progress
  s.write("notes.tmp", "");
  s.write("notes.tmp12a", "");
  s.write(".tmp999999999", "");
  s.write("sub/a.ini.tmp999999999", "");
  fs::create_directories(s.path("dir.tmp999999999"));
  EXPECT_EQ(eng::remove_stale_temp_files(s.path("")), 2);
  for (const char* gone : {"controls.ini.tmp999999999", "touchconfig.ini.tmp999999998"})
    EXPECT_FALSE(fs::exists(s.path(gone))) << gone;
  for (std::string kept : {std::string("controls.ini"), "mobile_config.ini.tmp" + me, std::string("notes.tmp"),
                           std::string("notes.tmp12a"), std::string(".tmp999999999"),
                           std::string("sub/a.ini.tmp999999999"), std::string("dir.tmp999999999")})
    EXPECT_TRUE(fs::exists(s.path(kept))) << kept;
  EXPECT_EQ(eng::remove_stale_temp_files(s.path("no-such-folder")), 0);
}

TEST(MusicFile, WhatIsNoTrackIsRefusedLikeAMissingOne) {
  Scratch s;
  fs::create_directories(s.path("folder.ogg"));
  s.fifo("pipe.ogg");
  // The s suffix builds the string with its known length. As a plain literal it would end at the
  // first zero byte, after OggS.
  s.write("corrupt.ogg", "OggS\0\0\0\0 not really a stream at all"s);
  {
    // A huge sparse file takes no room on the disk.
    std::ofstream(s.path("huge.ogg"), std::ios::binary);
    // One byte over the limit is the smallest size that has to be refused.
    fs::resize_file(s.path("huge.ogg"), eng::kMaxTrackBytes + 1);
  }
  // The feeder stands ready, so merely opening the pipe and reading from it would raise fed()
  // above the 0 checked at the end.
  PipeFeeder feed(s.path("pipe.ogg"), size_t{256} << 20);  // a track that never ends
  eng::Mixer m;
  for (const char* name : {"folder.ogg", "pipe.ogg", "huge.ogg", "corrupt.ogg", "missing.ogg"}) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(m.open_stream(s.path(name)), -1) << name;
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("playing silence"), std::string::npos) << name << ": " << err;
  }
  EXPECT_EQ(feed.fed(), 0u) << "the endless track was read";
}

// Multiplying several gains of 1e308 overflows to infinity, and infinity times a silent sample is
// not a number. The gains must therefore be bounded before they reach the samples.
TEST(MixerGains, HugeGainsKeepTheMixFinite) {
  eng::Mixer m;
  auto pcm = std::make_shared<eng::Pcm>();
  pcm->data = {0.f, 0.5f, 0.f, -0.5f};  // silence between the peaks
  eng::SoundId s = m.add_pcm(pcm);
  m.set_master_gain(1e308);
  m.set_group_gain(0, 1e308);
  m.set_sound_gain(s, 1e308, 100);
  eng::VoiceId v = m.play(s, 50, true);
  m.set_voice_gain(v, 1e308);
  EXPECT_LE(m.master_gain(), eng::kMaxGain);
  // Two channels of 256 frames, interleaved.
  float out[2 * 256];
  m.mix(out, 256);
  int silent = 0;
  for (float x : out) {
    ASSERT_TRUE(std::isfinite(x));
    EXPECT_LE(std::fabs(x), 1.f);
    // Counts exact zeros, since the zero samples of the sound must come out as zero whatever the
    // gain.
    silent += x == 0.f;
  }
  EXPECT_GT(silent, 0) << "silent samples stay silent";
}
