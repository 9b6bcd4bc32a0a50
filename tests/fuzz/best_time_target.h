#pragma once
// The best-time record file: whatever it holds, every value read is a whole number within its
// clock's range.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "boss/modes/best_time.h"
#include "engine/ini.h"

namespace fuzz {

inline void best_time_target(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const boss::BestTime t = boss::best_time_from(eng::IniFile::parse(bytes));
  auto within = [](double v, double top) { return std::isfinite(v) && v >= 0 && v <= top && v == std::floor(v); };
  if (!within(t.seconds, 59) || !within(t.minutes, 99) || !within(t.mili, 999) || !within(t.reached, 1)) std::abort();
  // A value alone, as a key's text, decodes to a finite number too.
  if (!std::isfinite(boss::decrypt(bytes))) std::abort();
}

}  // namespace fuzz
