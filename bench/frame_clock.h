#pragma once
// The main thread's time of each frame, as the fixtures build writes it in any room when
// ZORBO_FIXTURE_FRAMECLOCK names a file (tests/fixtures/boss/frame_clock.h), and the figures
// drawn from it.
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct FrameTime {
  long frame = 0;
  double ns = 0;    // the main thread's processor time of the frame
  double type = 0;  // the attack running in it, 0 for none
};
std::vector<FrameTime> read_frame_clock(const std::string& path);

// Several runs of one deterministic scene, frame by frame the median time: a frame slowed by
// the machine in one run does not count. Only the frames every run reached are kept.
std::vector<FrameTime> median_by_frame(const std::vector<std::vector<FrameTime>>& runs);

struct Speed {
  long frames = 0;
  double mean_fps = 0;   // the kept frames over their time
  double worst_fps = 0;  // the slowest `window` kept frames in a row
};
Speed speed(const std::vector<FrameTime>& t, const std::function<bool(const FrameTime&)>& keep, int window = 30);

}  // namespace bench
