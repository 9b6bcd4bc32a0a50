#pragma once
// The pirouette's nine outcomes, picked by the boss's attack count.
#include <string>

namespace boss {

class Joker;

// Applies the outcome of the boss's `chaosdance` and returns its text.
std::string pirouette_outcome(Joker& self);
// Outcome 6: the heroes' HP and maximum HP go round, the downed rise with 1 HP at the others'
// cost, and every slot may act again.
void hp_shuffle();

}  // namespace boss
