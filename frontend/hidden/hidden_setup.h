#pragma once

namespace frontend {

// Registers the hidden rooms' classes and sounds.
void hidden_setup();

}  // namespace frontend
