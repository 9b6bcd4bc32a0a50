#pragma once
// Test rooms of the soul and its box (see core/fixtures.h).
namespace battle {
void add_soul_fixture_rooms();
}  // namespace battle
