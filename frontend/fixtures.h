#pragma once
// Test rooms of the front end (see core/fixtures.h): the setup room in states a run reaches
// only through later parts of the game, and the first-battle banner on its own.
void frontend_fixture_rooms();
