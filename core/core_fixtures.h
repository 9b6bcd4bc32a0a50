#pragma once
namespace core {
// The game core's rooms for tests (see core/fixtures.h).
void core_fixture_rooms();
}  // namespace core
