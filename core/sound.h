#pragma once
// Sound effects and music: the game's scripts over the mixer (engine/audio.h).
//
// One double names a sound or a playing instance ("sound or instance" arguments):
//   0 .. 99999           a sound effect of the sound list, by number (148 is never one)
//   100000 .. 999999999  a stream opened by snd_init: 100000 + the mixer's sound id
//   1000000000 and up    a playing instance: 1e9 + the mixer's voice id
// Ids are never reused, so a stale handle names nothing. Any value that names nothing (148,
// the empty-slot mark; 999, a holder's unset stream; a freed stream; a finished instance)
// makes an operation do nothing, and snd_is_playing answers 0 for it. A play that names
// nothing returns 148.
//
// Gains multiply: sound x instance x group x master. Pitches multiply likewise: the sound's
// pitch holds for every later play (and the ones playing), the instance's for that one.
// Timed gain moves are given in frames and last frames x 1000 / the measured frame rate ms
// (the room speed while the rate is not measured yet, in the run's first second).
#include <span>
#include <string_view>

#include "core/sounds_table.h"
#include "engine/instance.h"

namespace core {

constexpr double kStreamBase = 100000;
constexpr double kInstanceBase = 1e9;
constexpr int kEffectPriority = 50;
constexpr int kMusicPriority = 90;

double snd_play(double sound);
double snd_loop(double sound);
void snd_play_single(double sound);
void snd_stop(double sound_or_instance);
void snd_stop_all();
void snd_pause(double sound_or_instance);
void snd_resume(double sound_or_instance);
void snd_pitch(double sound_or_instance, double pitch);
void snd_volume(double sound_or_instance, double gain, double frames);
double snd_is_playing(double sound_or_instance);
double snd_init(std::string_view file_name);
void snd_free(double stream);
void snd_free_all();
void mus_volume(double sound_or_instance, double level, double frames);
double mus_loop(double sound_or_stream);
double mus_loop_ext(double sound_or_stream, double volume, double pitch);
double mus_play(double sound_or_stream);

// The audio master gain (flag[17]) and a group's gain (group 1: effects, flag[15]), at once.
void snd_master_gain(double gain);
void snd_group_gain(int group, double gain);

// The sound list: number by name (-1 when unknown), name by number (empty when unknown).
double sound_index(std::string_view name);
std::string_view sound_name(double number);
// Adds rows to the sound list (their synthesized samples go to the mixer at once). A row
// whose number or name is taken, or whose number is 148 or out of range, is refused with a
// note on stderr; a recipe that does not parse gives a silent sound and a note.
void sounds_add(std::span<const SoundRow> rows);
// The same for the rows whose number and name are both still free; the others are left in
// silence, so a setup that runs again adds nothing twice.
void sounds_add_new(std::span<const SoundRow> rows);

// The stream holder: destroying it (or dropping it with its room) frees `mystream`.
class AStream : public eng::Instance {
  ENG_CLASS(AStream, eng::Instance)
 public:
  ~AStream() override;
  void on_destroy() override;
  void fields(eng::FieldSink& f) const override;
  double mystream = 999;  // the owned stream, 999 until its opener sets it
  double bstream = 0;     // the stream snd_free is looking for

 private:
  void release();
  bool released_ = false;
};

// Registers AStream and the core's sound list. Safe to call again (after a mixer reset the
// effects are loaded anew).
void sound_setup();

}  // namespace core
