#include "core/assets.h"

#include <cstddef>
#include <string>

#include "engine/sprite.h"
#include "engine/sprite_text.h"
#include "engine/system.h"

namespace assets {
extern const char* const sprite_sources[];
extern const size_t sprite_source_count;
}  // namespace assets

namespace core {

void register_sprites() {
  for (size_t i = 0; i < assets::sprite_source_count; ++i) {
    eng::Sprite s;
    std::string error;
    if (!eng::parse_sprite_text(assets::sprite_sources[i], s, error)) {
      eng::show_error(
          "sprite text " + std::to_string(i + 1) + " (" + (s.name.empty() ? "unnamed" : s.name) + "): " + error, false);
    } else if (eng::sprite_find(s.name) >= 0) {
      // Two pictures under one name: the first stays, so a later file cannot silently replace it.
      eng::show_error("two sprite texts are named " + s.name + "; the later one is ignored", false);
    } else {
      eng::sprite_add(std::move(s));
    }
  }
}

}  // namespace core
