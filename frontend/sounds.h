#pragma once
// The front end's sound effects: the logo's chime and the banner's swish.
void frontend_sounds();
