#pragma once
namespace touch {
// The touch layer's rooms for tests (see core/fixtures.h).
void touch_fixture_rooms();
}  // namespace touch
