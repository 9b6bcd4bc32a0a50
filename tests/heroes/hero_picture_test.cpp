// The hero actors' pictures: each standing hero fills the box its actor declares, the hurt
// pose has the three frames its overlay steps through, and under the enemy phase's dimmer the
// targeted hero keeps its full colours while the others go exactly half dark.
#include <cmath>
#include <cstdlib>

#include "battle/heroes/hero_parent.h"
#include "battle/soul/darkener.h"
#include "tests/panel/fixture.h"

namespace {

using battle::HeroParent;

constexpr uint32_t kBackground = 0x404040;
constexpr double kPlaces[3][2] = {{60, 120}, {260, 120}, {460, 120}};

class HeroPicture : public Panel {
 protected:
  // The three heroes standing apart, Wenda (slot 1) the boss's target; with the dimmer or not.
  HeroParent* heroes[3] = {};
  void stand(bool dimmer) {
    core::Global& gl = core::g();
    gl.darkzone = gl.fighting = 1;
    gl.myfight = -1;
    gl.mnfight = 2;  // the bullets fly: no target marker
    eng::Runtime& r = eng::rt();
    for (size_t i = 0; i < 3; ++i) {
      gl.char_[i] = double(i + 1);
      gl.hp[i + 1] = gl.maxhp[i + 1] = 90;
      gl.targeted[i] = i == 1 ? 1 : 0;
      const eng::ClassInfo* kinds[3] = {&battle::HeroTarn::static_class(), &battle::HeroWenda::static_class(),
                                        &battle::HeroOberin::static_class()};
      eng::Instance* a = r.create(*kinds[i], kPlaces[i][0], kPlaces[i][1]);
      heroes[i] = static_cast<HeroParent*>(a);
      heroes[i]->myself = double(i);
      heroes[i]->char_ = double(i + 1);
      heroes[i]->depth = 200 - 20 * double(i);
      gl.charinstance[i] = a->id;
    }
    if (dimmer) r.create<battle::Darkener>(0, 0);
    r.background_colour = kBackground;
  }
  // The picture of every hero's box and the margin around it, after `n` frames.
  static std::vector<uint32_t> boxes_after(HeroPicture& t, bool dimmer, int n) {
    t.stand(dimmer);
    frames(n);
    std::vector<uint32_t> out;
    for (const auto& p : kPlaces)
      for (int y = int(p[1]) - 20; y < int(p[1]) + 110; ++y)
        for (int x = int(p[0]) - 20; x < int(p[0]) + 110; ++x) out.push_back(pixel(x, y));
    eng::rt().destroy_all(eng::Instance::static_class());
    return out;
  }
};

TEST_F(HeroPicture, EachStandingHeroFillsTheBoxItsActorDeclares) {
  stand(false);
  frames(1);
  for (HeroParent* h : heroes) {
    SCOPED_TRACE(h->klass().name);
    int left = 640, top = 480, right = -1, bottom = -1;
    for (int y = int(h->y) - 40; y < int(h->y) + 130; ++y)
      for (int x = int(h->x) - 40; x < int(h->x) + 130; ++x)
        if (pixel(x, y) != kBackground) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    // Inside the box, from its top row to its bottom row, and most of its width.
    EXPECT_GE(left, h->x);
    EXPECT_LT(right, h->x + h->mywidth);
    EXPECT_EQ(top, h->y);
    EXPECT_EQ(bottom, h->y + h->myheight - 1);
    EXPECT_GT(right - left + 1, h->mywidth * 0.6);
    // Every pose's picture hangs from the box's top-left; the hurt pose steps through 3 frames.
    const eng::Sprite* idle = eng::sprite_get(h->idlesprite);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->width * 2, h->mywidth);
    EXPECT_EQ(idle->height * 2, h->myheight);
    const eng::Sprite* hurt = eng::sprite_get(h->hurtsprite);
    ASSERT_NE(hurt, nullptr);
    EXPECT_EQ(hurt->frame_count(), 3);
    EXPECT_FALSE(hurt->frames[0].px == hurt->frames[1].px);
    EXPECT_FALSE(hurt->frames[1].px == hurt->frames[2].px);
  }
}

TEST_F(HeroPicture, UnderTheDimmerTheTargetKeepsItsColoursAndTheOthersGoHalfDark) {
  const std::vector<uint32_t> lit = boxes_after(*this, false, 30);
  const std::vector<uint32_t> dim = boxes_after(*this, true, 30);
  ASSERT_EQ(lit.size(), dim.size());
  const size_t per_hero = lit.size() / 3;
  for (size_t h = 0; h < 3; ++h) {
    SCOPED_TRACE(h);
    int hero_pixels = 0, off = 0;
    for (size_t i = h * per_hero; i < (h + 1) * per_hero; ++i) {
      if (lit[i] == kBackground) {
        // The arena behind the heroes darkens under the dimmer (at 0.75 black).
        off += std::abs(int(dim[i] & 0xFF) - 0x10) > 1;
        continue;
      }
      ++hero_pixels;
      for (int shift : {0, 8, 16}) {
        const int l = int(lit[i] >> shift & 0xFF), d = int(dim[i] >> shift & 0xFF);
        const int want = h == 1 ? l : int(std::lround(l * 0.5));
        off += std::abs(d - want) > 1;
      }
    }
    EXPECT_GT(hero_pixels, 500);
    EXPECT_EQ(off, 0);
  }
}

}  // namespace
