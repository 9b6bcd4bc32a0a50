#pragma once
// The project's pixel-art source format, one sprite per text:
//
//   sprite spr_name
//   size 16 8            width height
//   origin 8 4           optional, default 0 0
//   precise              optional: pixel-exact collision mask
//   palette
//   . transparent        '.' and ' ' are transparent unless redefined
//   W ffffff             a character, a colour as RRGGBB, an optional alpha 0-255
//   frame                one block of `height` rows per frame; short rows pad with '.'
//   ..WWWW..
//   ...
//   frame
//   ...
//
// Lines starting with '#' are comments.
#include <string>
#include <string_view>

#include "engine/sprite.h"

namespace eng {

// Parses one sprite text. On error returns false and says why in `error`.
bool parse_sprite_text(std::string_view text, Sprite& out, std::string& error);

}  // namespace eng
