#pragma once

namespace frontend {

// The front end's sound effects: the logo's chime and the banner's swish.
void frontend_sounds();

}  // namespace frontend
