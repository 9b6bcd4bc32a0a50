#include "core/stats/stats_values.h"

#include <algorithm>

#include "core/stats/stats_file.h"
#include "engine/font.h"

namespace core::stats {

double sane_number(int number, double v) {
  v = std::clamp(v, -kNumberLimit, kNumberLimit);
  if (number == maxhp) v = std::max(v, 1.0);
  return v;
}

namespace {

constexpr char32_t kMalformed = 0xFFFD;  // what the decoder makes of a byte it cannot read

// Codes of the text writer (line break, waits, close, pauses, backslash codes) and the line
// break of plain text drawing.
constexpr std::u32string_view kCodeChars = U"&/%^|\\#";

bool dropped(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;  // C0 and C1 controls, DEL
  return kCodeChars.find(c) != std::u32string_view::npos;
}

}  // namespace

std::string sane_name(std::string_view raw) {
  std::u32string out;
  for (char32_t c : eng::utf8_decode(raw)) {
    if (out.size() == kNameLimit) break;
    if (c == kMalformed) out.push_back(U'?');
    else if (!dropped(c)) out.push_back(c);
  }
  return eng::utf8_encode(out);
}

}  // namespace core::stats
