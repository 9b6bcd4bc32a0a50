#include "core/config_options.h"

#include "core/flags.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/ini.h"
#include "engine/mathx.h"

namespace core {
namespace {

// A hand-edited file must not drive the mixer past full volume, nor leave a switch in a state
// the settings page cannot show.
enum class Kind {
  volume,  // a fraction 0 to 1
  on_off,  // 1 on, anything else off
};

struct OptionKey {
  const char* section;
  const char* key;
  int flag;  // index into `flag`; a missing key keeps the entry's current value
  Kind kind;
};

constexpr OptionKey kOptionKeys[] = {
    {"音量设置", "0", flags::kEffectsVolume, Kind::volume},
    {"音量设置", "1", flags::kMasterVolume, Kind::volume},
    {"低特效", "0", flags::kSimpleVisuals, Kind::on_off},
    {"自动奔跑", "0", flags::kAutoRun, Kind::on_off},
};

}  // namespace

void read_config_options() {
  eng::IniFile ini;
  if (!ini.load("config_options.ini")) return;
  Global& gl = g();
  for (const OptionKey& k : kOptionKeys) {
    double v = ini.read_real(k.section, k.key, gl.flag[k.flag]);
    gl.flag[k.flag] = k.kind == Kind::volume ? eng::clamp(v, 0, 1) : v == 1 ? 1 : 0;
  }
  snd_master_gain(gl.flag[flags::kMasterVolume]);
}

}  // namespace core
