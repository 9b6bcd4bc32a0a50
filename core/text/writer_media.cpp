#include "core/text/writer_media.h"

namespace text::media {

void glyph(int, char32_t, double, double, double, uint32_t, uint32_t, double) {}
void line(const char*, double, double, const std::string&, uint32_t, double) {}
void voice(int) {}
void sound(double) {}

}  // namespace text::media
