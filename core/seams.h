#pragma once
// Calls into layers that other work brings (sound, fonts). Each is one line here so the layer
// that arrives replaces the body and every caller stays as it is. Until then they do nothing.
#include <string>

namespace core::seam {

// Sound layer (snd_* operations).
void master_gain(double gain);
void snd_play(const std::string& sound);
void snd_pitch(const std::string& sound, double pitch);
void snd_free_all();

// Catalogue tables of spells and carried items.
void spellinfo_all();
void iteminfo_all();

// Fonts built from the frames of a sprite; returns the font number, -1 while fonts are missing.
int font_add_sprite(const std::string& sprite, const std::string& chars, bool proportional, int sep);

}  // namespace core::seam
