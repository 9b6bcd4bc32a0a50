#pragma once
// The tables of the text markup: the letters of the backslash codes, the pause lengths and the
// characters that make no voice blip.
#include <optional>

namespace text {

// "^1" to "^9": frames added to the next reveal step.
std::optional<int> pause_frames(char32_t digit);

// "\E": expression 0 to 14 ("0"-"9", "A"-"E").
std::optional<int> expression_code(char32_t c);
// "\F": face id.
std::optional<int> face_code(char32_t c);
// "\c": colour, or the style colour for "\c0" (returned as -1).
std::optional<long> colour_code(char32_t c);
// A decimal digit 0 to 9 ("\S", "\I", "\f", "\M", "\s", "\C").
std::optional<int> digit_code(char32_t c);

// Characters that a voice blip passes over silently.
bool blip_silent(char32_t c);

}  // namespace text
