#pragma once
// The best-time record file "TB8PWP_.qjb": four values, each scrambled by encrypt. Nothing in
// the game saves or loads it.
#include <string>
#include <string_view>

#include "engine/ini.h"

namespace boss {

constexpr double kTimeMultiplier = 7919;
constexpr const char* kTimeFile = "TB8PWP_.qjb";
constexpr const char* kTimeSection = "iH5MwV_";

std::string base64_encode(std::string_view bytes);
// Skips characters outside the alphabet and stops at the first '='.
std::string base64_decode(std::string_view text);

// n times the multiplier, as decimal text, in Base64.
std::string encrypt(double n);
// The inverse: Base64 decoded, every character but the digits dropped, read as a number and
// divided by the multiplier. Anything that does not give a number gives 0.
double decrypt(std::string_view s);

// The four values a record file holds, each within its clock's range (0 otherwise).
struct BestTime {
  double seconds = 0, reached = 0, minutes = 0, mili = 0;
};
BestTime best_time_from(const eng::IniFile& f);

void savetime();
// A missing file changes nothing; a value outside its clock's range reads as 0.
void loadtime();

}  // namespace boss
