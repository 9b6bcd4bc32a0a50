#pragma once
// Action ids of `charspecial`: a spell id, SPARE, or an item id above kItemBase.
namespace battle {

constexpr double kSwordId = 1, kHealPrayerId = 2, kPacifyId = 3, kAxeId = 4, kRedAxeId = 5, kDoubleHealId = 6;
constexpr double kSpareId = 100;
constexpr double kItemBase = 200;

}  // namespace battle
