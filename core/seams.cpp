#include "core/seams.h"

namespace core::seam {

void master_gain(double) {}
void snd_play(const std::string&) {}
void snd_pitch(const std::string&, double) {}
void snd_free_all() {}
void spellinfo_all() {}
void iteminfo_all() {}
int font_add_sprite(const std::string&, const std::string&, bool, int) { return -1; }

}  // namespace core::seam
