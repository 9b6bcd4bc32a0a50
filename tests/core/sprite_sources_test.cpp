// Every embedded sprite text parses, and no two share a name (a later one would be ignored).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/sprite_text.h"

namespace assets {
extern const char* const sprite_sources[];
extern const size_t sprite_source_count;
}  // namespace assets

TEST(SpriteSources, EveryTextParsesUnderItsOwnName) {
  std::map<std::string, int> seen;
  for (size_t i = 0; i < assets::sprite_source_count; ++i) {
    eng::Sprite s;
    std::string error;
    EXPECT_TRUE(eng::parse_sprite_text(assets::sprite_sources[i], s, error)) << "text " << i << ": " << error;
    EXPECT_EQ(++seen[s.name], 1) << "two sprite texts are named " << s.name;
  }
  EXPECT_GT(seen.size(), 100u);
}
