#include "core/text/writer_media.h"

#include "core/sound.h"

namespace text::media {

void glyph(int, char32_t, double, double, double, uint32_t, uint32_t, double) {}
void line(const char*, double, double, const std::string&, uint32_t, double) {}
void voice(int number) { core::snd_play(number); }
void sound(double number) { core::snd_play(number); }

}  // namespace text::media
