#pragma once
// What the stats file's values become in the game. Numbers are taken as read within bounds that
// every later rule survives; names are made safe to draw and to type.
#include <string>
#include <string_view>

namespace core::stats {

// Largest magnitude a number of the file keeps: far above any fight's values, and small enough
// that damage products and drawn numbers stay well inside whole-number ranges.
inline constexpr double kNumberLimit = 9999999;
// Longest name kept, in characters: the party panel and the battle lists have room for this.
inline constexpr size_t kNameLimit = 12;

// A fighter's number (stats::Number): clamped to +-kNumberLimit; a maximum HP is at least 1,
// since HP bars and percentages divide by it.
double sane_number(int number, double v);

// A name as the game keeps it: malformed UTF-8 shows as "?"; control characters and the
// characters the text writer and the text drawing treat as codes (& / % ^ | \ #) are dropped,
// so a name can never steer a message; at most kNameLimit characters.
std::string sane_name(std::string_view raw);

}  // namespace core::stats
