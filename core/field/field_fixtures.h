#pragma once
// Small field rooms for tests only (see core/fixtures.h): walls, props, the leader and its
// followers in known places.
namespace core {
void add_field_fixture_rooms();
}
