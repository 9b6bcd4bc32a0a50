#pragma once
// The colours the game names, as 24-bit numbers with blue in the high byte and red in the
// low one. A file that draws says `using namespace core::colours;` in its own namespace.
#include <array>
#include <cstdint>

namespace core::colours {

constexpr uint32_t kBlack = 0, kWhite = 16777215;
constexpr uint32_t kRed = 255, kYellow = 65535, kGreen = 65280, kCyan = 16776960, kBlue = 16711680;
constexpr uint32_t kPurple = 8388736, kOrange = 4235519, kDarkRed = 128, kDarkGreen = 32768;
constexpr uint32_t kGrey = 8421504, kDarkGrey = 4210752;  // not usable now; an empty entry
constexpr uint32_t kSilver = 12632256, kMagenta = 16711935;
// The heroes' own colours by hero id - 1: Tarn cyan, Wenda magenta, Oberin green.
constexpr std::array<double, 3> kHeroColours = {kCyan, kMagenta, kGreen};

}  // namespace core::colours
