/*
 * Reads per-frame times, merges repeated runs into one median series, and reduces the frames a
 * filter keeps to a mean and a worst frame rate.
 */
#include "bench/frame_clock.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>

#include "bench/child_run.h"

namespace bench {

std::vector<FrameTime> read_frame_clock(const std::string& path) {
  std::vector<FrameTime> t;
  std::ifstream in(path);
  FrameTime f;
  while (in >> f.frame >> f.ns >> f.type) t.push_back(f);
  return t;
}

std::vector<FrameTime> median_by_frame(const std::vector<std::vector<FrameTime>>& runs) {
  std::vector<FrameTime> out;
  if (runs.empty()) return out;
  // Runs are matched by position, not by frame number, and cut to the shortest one.
  size_t n = runs[0].size();
  for (const auto& r : runs) n = std::min(n, r.size());
  for (size_t i = 0; i < n; ++i) {
    std::vector<double> ns;
    for (const auto& r : runs) ns.push_back(r[i].ns);
    FrameTime f = runs[0][i];
    f.ns = median(ns);
    out.push_back(f);
  }
  return out;
}

Speed speed(const std::vector<FrameTime>& t, const std::function<bool(const FrameTime&)>& keep, int window) {
  std::vector<double> ns;
  for (const FrameTime& f : t)
    if (keep(f)) ns.push_back(f.ns);
  Speed s;
  s.frames = long(ns.size());
  double total = 0;
  for (double v : ns) total += v;
  if (ns.empty() || total <= 0) return s;
  s.mean_fps = double(ns.size()) * 1e9 / total;
  // Fewer kept frames than the window shrink it: 10 frames with a window of 30 give w = 10, so the
  // worst rate equals the mean.
  const size_t w = std::min(ns.size(), size_t(std::max(window, 1)));
  double sum = 0, worst = 0;
  for (size_t i = 0; i < ns.size(); ++i) {
    sum += ns[i];
    // sum holds the last w times, so from index w on the oldest leaves: with w = 30, index 30
    // drops index 0.
    if (i >= w) sum -= ns[i - w];
    if (i + 1 >= w) worst = std::max(worst, sum);
  }
  s.worst_fps = worst > 0 ? double(w) * 1e9 / worst : 0;
  return s;
}

}  // namespace bench
