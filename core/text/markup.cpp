/*
 * Answers what a markup character means from small constant tables or by digit arithmetic. The
 * code lookups return an empty optional for an unknown character, so callers can tell it from
 * valid results such as 0.
 */
#include "core/text/markup.h"

namespace text {
namespace {

template <class V>
struct Row {
  char32_t key;
  V value;
};

template <class V, size_t N>
std::optional<V> look_up(const Row<V> (&rows)[N], char32_t c) {
  for (const Row<V>& r : rows)
    if (r.key == c) return r.value;
  return std::nullopt;
}

constexpr Row<int> kFaces[] = {{U'0', 0},  {U'S', 1},  {U'R', 2},  {U'N', 3},  {U'T', 4},  {U'L', 5},
                               {U'A', 10}, {U'a', 11}, {U'B', 12}, {U'r', 15}, {U'u', 18}, {U'K', 20}};

constexpr Row<long> kColours[] = {{U'R', 255},      {U'B', 16711680}, {U'Y', 65535}, {U'G', 65280},
                                  {U'W', 16777215}, {U'X', 0},        {U'0', -1}};

constexpr int kPauses[] = {5, 10, 15, 20, 30, 40, 60, 90, 150};

constexpr char32_t kSilent[] = {U' ', U'^', U'!', U'.', U'?', U',', U':', U'/', U'\\', U'|', U'*'};

}  // namespace

std::optional<int> digit_code(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  return std::nullopt;
}

std::optional<int> pause_frames(char32_t digit) {
  auto d = digit_code(digit);
  // The digit 0 has no pause and must stop here, since the index below would be -1. 1 gives 5
  // frames and 9 gives 150.
  if (!d || *d == 0) return std::nullopt;
  return kPauses[*d - 1];
}

std::optional<int> expression_code(char32_t c) {
  if (auto d = digit_code(c)) return d;
  // A gives 10 and E gives 14, continuing after the digits.
  if (c >= U'A' && c <= U'E') return 10 + static_cast<int>(c - U'A');
  return std::nullopt;
}

std::optional<int> face_code(char32_t c) { return look_up(kFaces, c); }

// The letter X gives 0 and the digit 0 gives -1, both real results rather than a failed lookup.
std::optional<long> colour_code(char32_t c) { return look_up(kColours, c); }

bool blip_silent(char32_t c) {
  for (char32_t s : kSilent)
    if (s == c) return true;
  return false;
}

}  // namespace text
