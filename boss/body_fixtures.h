#pragma once
// Test rooms of the boss's body and the arena backdrop.
namespace boss {
void body_fixture_rooms();
}
