#pragma once
namespace core {
// The room order of the game. Rooms whose contents come with later work stand empty.
void add_rooms();
}  // namespace core
