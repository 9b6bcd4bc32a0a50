#include "engine/audio_assets.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio_synth.h"

namespace eng {
namespace {

// One sound's samples, made once: on a worker while start-up and the first frames go on,
// or at once by the first one to reach the sound before a worker took it.
struct Render {
  std::vector<SynthLayer> layers;
  std::shared_ptr<Pcm> pcm;
  enum { queued, running, done } state = queued;  // guarded by Renders::m
};

void make_samples(Render& r) {
  std::vector<float> samples;
  for (const SynthLayer& l : r.layers) synth_add(l, samples, kAudioRate);
  r.pcm->data = std::move(samples);
}

// The workers start when asked (once the first frame is shown, so they do not slow the
// start-up) and live only while there is work, so once every sound is made the program runs
// on its one thread again. Nothing waits for them at exit: they touch only their own render
// and this queue, which is never freed.
class Renders {
 public:
  void add(std::shared_ptr<Render> r) {
    std::lock_guard<std::mutex> l(m);
    queue.push_back(std::move(r));
    if (started) spawn();
  }
  void start() {
    std::lock_guard<std::mutex> l(m);
    started = true;
    spawn();
  }
  // Returns once `r` is made; renders it here when no worker has started on it.
  void finish(Render& r) {
    std::unique_lock<std::mutex> l(m);
    if (r.state == Render::queued) {
      auto it = std::find_if(queue.begin(), queue.end(), [&](const auto& q) { return q.get() == &r; });
      if (it != queue.end()) queue.erase(it);
      r.state = Render::running;
      l.unlock();
      make_samples(r);
      l.lock();
      r.state = Render::done;
    }
    changed.wait(l, [&] { return r.state == Render::done; });
  }

 private:
  // Adds workers up to one per core, at most 8, while there is work for them (caller holds `m`).
  void spawn() {
    const unsigned most = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    for (; live < most && live < queue.size(); ++live) std::thread([this] { work(); }).detach();
  }
  void work() {
    std::unique_lock<std::mutex> l(m);
    while (!queue.empty()) {
      std::shared_ptr<Render> r = std::move(queue.front());
      queue.pop_front();
      r->state = Render::running;
      l.unlock();
      make_samples(*r);
      l.lock();
      r->state = Render::done;
      changed.notify_all();
    }
    --live;
  }

  std::mutex m;
  std::condition_variable changed;
  std::deque<std::shared_ptr<Render>> queue;
  unsigned live = 0;
  bool started = false;
};

Renders& renders() {
  static Renders& r = *new Renders;
  return r;
}

struct Asset {
  std::string name;
  std::string recipe;
  int group = 0;
  SoundId id = -1;
  std::shared_ptr<Render> render;  // null once made, or for a recipe that does not parse
};

struct Assets {
  std::map<int, Asset> by_number;
  std::map<std::string, int, std::less<>> by_name;
};
Assets& assets() {
  static Assets a;
  return a;
}

// The id is taken now, in order; the samples are made on a worker, and whoever reaches the
// sound (sound_asset_id) waits for that one sound only.
std::string load(Asset& a) {
  std::string err;
  auto r = std::make_shared<Render>();
  r->pcm = std::make_shared<Pcm>();
  a.id = audio().add_pcm(r->pcm, a.group);
  a.render = nullptr;
  if (synth_parse(a.recipe, r->layers, err)) {
    a.render = r;
    renders().add(std::move(r));
  }
  return err;
}

}  // namespace

bool sound_asset_add(int number, std::string_view name, std::string_view recipe, int group, std::string& error) {
  Assets& s = assets();
  if (s.by_number.count(number) || s.by_name.count(name)) {
    error = "number or name taken";
    return false;
  }
  Asset& a = s.by_number[number];
  a.name = name;
  a.recipe = recipe;
  a.group = group;
  s.by_name[a.name] = number;
  error = load(a);
  return true;
}

SoundId sound_asset_id(int number) {
  auto it = assets().by_number.find(number);
  if (it == assets().by_number.end()) return -1;
  Asset& a = it->second;
  if (a.render) {
    renders().finish(*a.render);
    a.render = nullptr;
  }
  return a.id;
}
int sound_asset_find(std::string_view name) {
  auto it = assets().by_name.find(name);
  return it == assets().by_name.end() ? -1 : it->second;
}

std::string_view sound_asset_name(int number) {
  auto it = assets().by_number.find(number);
  return it == assets().by_number.end() ? std::string_view{} : std::string_view(it->second.name);
}

void sound_assets_make_in_background() { renders().start(); }

void sound_assets_reload() {
  for (auto& [n, a] : assets().by_number)
    if (!audio().sound_exists(a.id)) load(a);
}

}  // namespace eng
