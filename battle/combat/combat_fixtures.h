#pragma once
namespace battle {
// Test rooms of the combat rules (joined only when a test asks for one, core/fixtures.h).
void combat_fixture_rooms();
}  // namespace battle
