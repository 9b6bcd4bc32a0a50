#include "core/config_options.h"

#include "core/flags.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/ini.h"
#include "engine/mathx.h"

namespace core {
namespace {

struct OptionKey {
  const char* section;
  const char* key;
  int flag;     // index into `flag`; a missing key keeps the entry's current value
  bool volume;  // a fraction 0 to 1: a hand-edited file must not drive the mixer past it
};

constexpr OptionKey kOptionKeys[] = {
    {"音量设置", "0", flags::kEffectsVolume, true},
    {"音量设置", "1", flags::kMasterVolume, true},
    {"低特效", "0", flags::kSimpleVisuals, false},
    {"自动奔跑", "0", flags::kAutoRun, false},
};

}  // namespace

void read_config_options() {
  eng::IniFile ini;
  if (!ini.load("config_options.ini")) return;
  Global& gl = g();
  for (const OptionKey& k : kOptionKeys) {
    double v = ini.read_real(k.section, k.key, gl.flag[k.flag]);
    gl.flag[k.flag] = k.volume ? eng::clamp(v, 0, 1) : v;
  }
  snd_master_gain(gl.flag[flags::kMasterVolume]);
}

}  // namespace core
