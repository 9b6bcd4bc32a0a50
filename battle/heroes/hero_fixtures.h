#pragma once
// Battle rooms for tests only (see core/fixtures.h): the hero actors and the attack bar against
// stand-in monsters, with the party's choices and the phase set by hand.
namespace battle {
void add_hero_fixture_rooms();
}
