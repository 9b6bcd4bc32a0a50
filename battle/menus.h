#pragma once
// The command menus of the heroes' turn: the input of the open menu (`bmenuno`) in the
// controller's step and its picture in the controller's draw.
namespace battle {

class BattleController;

void command_menus(BattleController& self);
void draw_menus(BattleController& self);

// Whether hero id k + 1 is out of the party or down.
bool hero_missing(const BattleController& self, unsigned long k);
// Whether an act of that `actactor` needs a partner who is out of the party or down.
bool act_partner_missing(const BattleController& self, double actor);

// Menu numbers (`bmenuno`).
constexpr int kCommandRow = 0;
constexpr int kFightTarget = 1;
constexpr int kSpellGrid = 2;
constexpr int kSpellEnemyTarget = 3;
constexpr int kItemGrid = 4;
constexpr int kItemHeroTarget = 7;
constexpr int kSpellHeroTarget = 8;
constexpr int kActList = 9;
constexpr int kActTarget = 11;
constexpr int kSpareTarget = 12;

}  // namespace battle
