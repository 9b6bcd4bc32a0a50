// Skeleton mode: every boss voice that starts is heard as the skeleton's clip, from its start.
#include "boss/modes/gusk_voice_replacer.h"
#include "boss/modes/voices.h"
#include "tests/modes/fixture.h"

namespace {

TEST_F(Modes, EveryBossVoiceIsReplacedByTheSkeletonsClip) {
  eng::rt().create<boss::GuskVoiceReplacer>(0, 0);
  for (const boss::VoicePair& p : boss::kVoicePairs) {
    const double voice = core::sound_index(p.voice);
    ASSERT_GE(voice, 0) << p.voice;
    ASSERT_FALSE(core::sound_name(p.replacement).empty()) << p.replacement;
    core::snd_play(voice);
    frames(1);
    EXPECT_EQ(core::snd_is_playing(voice), 0) << p.voice;
    EXPECT_EQ(core::snd_is_playing(p.replacement), 1) << p.voice;
  }
  // A voice started again while its replacement plays restarts the replacement: one copy.
  core::snd_stop_all();
  const double ha = core::sound_index("snd_joker_ha0");
  core::snd_play(ha);
  frames(1);
  eng::audio().mix_silent(eng::kAudioRate / 10);
  core::snd_play(ha);
  frames(1);
  EXPECT_EQ(eng::audio().active_voices(), 1);
  EXPECT_EQ(core::snd_is_playing(69), 1);
}

TEST_F(Modes, TheSkeletonsClipsHaveTheirNames) {
  const char* names[] = {"snd_gusk_metamorphosis", "snd_gusk_laugh0",   "snd_gusk_laugh1", "snd_gusk_oh",
                         "snd_gusk_chaos",         "snd_gusk_anything", "snd_gusk_byebye", "snd_gusk_ha0",
                         "snd_gusk_ha1",           "snd_gusk_neochaos"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(core::sound_name(62 + i), names[i]);
}

}  // namespace
