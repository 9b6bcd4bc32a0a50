#pragma once
// TP gains.
namespace battle {

// `tension` += amount, capped at `maxtension`.
void tensionheal(double amount);

}  // namespace battle
