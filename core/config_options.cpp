#include "core/config_options.h"

#include "core/flags.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/ini.h"

namespace core {
namespace {

struct OptionKey {
  const char* section;
  const char* key;
  int flag;  // index into `flag`; a missing key keeps the entry's current value
};

constexpr OptionKey kOptionKeys[] = {
    {"音量设置", "0", flags::kEffectsVolume},
    {"音量设置", "1", flags::kMasterVolume},
    {"低特效", "0", flags::kSimpleVisuals},
    {"自动奔跑", "0", flags::kAutoRun},
};

}  // namespace

void read_config_options() {
  eng::IniFile ini;
  if (!ini.load("config_options.ini")) return;
  Global& gl = g();
  for (const OptionKey& k : kOptionKeys) gl.flag[k.flag] = ini.read_real(k.section, k.key, gl.flag[k.flag]);
  snd_master_gain(gl.flag[flags::kMasterVolume]);
}

}  // namespace core
