#pragma once
// Battle rooms for tests only (see core/fixtures.h): an encounter against a stand-in monster
// that runs a fixed script of phase changes, sound requests and a victory.
namespace battle {
void add_battle_fixture_rooms();
}
