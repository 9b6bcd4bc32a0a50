// The portrait's mouth and the choice of picture by face, expression and variant.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/assets.h"
#include "core/dialogue/face.h"
#include "core/dialogue/portraits.h"
#include "engine/sprite.h"

namespace {

// Steps the mouth with a blip before the steps listed; returns face_index per step.
std::vector<int> mouth(int steps, const std::vector<int>& blips) {
  dialogue::Mouth m;
  std::vector<int> out;
  for (int s = 1; s <= steps; ++s) {
    for (int b : blips)
      if (b == s) m.mouthmove = 1;
    dialogue::mouth_step(m);
    out.push_back(static_cast<int>(m.face_index));
  }
  return out;
}

TEST(FaceMouth, ABlipOpensFourStepsThenShutsFour) {
  // From the fifth step on: open 4, shut 4; the cycle ends at the eighth step after the blip.
  EXPECT_EQ(mouth(14, {5}), (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
  // A blip before the fifth step waits for it.
  EXPECT_EQ(mouth(10, {1}), (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 0, 0}));
  // Blips while open or closing are dropped, even one in the step of the reset (12); the next
  // blip after the reset opens it again.
  EXPECT_EQ(mouth(20, {5, 7, 10, 12, 14}),
            (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0}));
  // A blip every step: a steady open-shut rhythm of eight.
  std::vector<int> every;
  for (int s = 1; s <= 22; ++s) every.push_back(s);
  EXPECT_EQ(mouth(22, every), (std::vector<int>{0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1}));
}

class Portraits : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { core::register_sprites(); }
  static std::string name(double fc, double fe, double mouth, double f29 = 0, double f30 = 0) {
    auto p = dialogue::portrait(fc, fe, mouth, f29, f30);
    if (!p) return "-";
    return eng::sprite_name(p->sprite) + ":" + std::to_string(static_cast<int>(p->frame));
  }
};

TEST_F(Portraits, ByFaceExpressionAndVariant) {
  struct Case {
    double fc, fe, mouth, f29, f30;
    const char* want;
  } cases[] = {
      // Wenda: a picture per expression 0-13, its frames the mouth; 14 uses 0's picture.
      {1, 0, 0, 0, 0, "spr_face_wenda_0:0"},
      {1, 13, 1, 0, 0, "spr_face_wenda_13:1"},
      {1, 14, 1, 0, 0, "spr_face_wenda_0:1"},
      {1, 5, 0, 1, 0, "spr_face_wenda_sheet:5"},  // flag[29]: the sheet, framed by expression
      {1, 5, 0, 0, 1, "spr_face_wenda_5:0"},      // flag[30] is not hers
      // Oberin: one sheet framed by expression; flag[30] 1 and 2 the other two.
      {2, 9, 1, 0, 0, "spr_face_oberin:9"},
      {2, 9, 1, 0, 1, "spr_face_oberin_b:9"},
      {2, 9, 1, 0, 2, "spr_face_oberin_c:9"},
      {2, 9, 1, 0, 3, "spr_face_oberin:9"},
      {2, 3, 0, 1, 0, "spr_face_oberin:3"},
      // Face 3: pictures 0-9, the rest use 0's.
      {3, 9, 1, 0, 0, "spr_face_tarn_9:1"},
      {3, 10, 0, 0, 0, "spr_face_tarn_0:0"},
      {3, -1, 1, 0, 0, "spr_face_tarn_0:1"},
      {5, 4, 0, 0, 0, "spr_face_zorbo:4"},
      {18, 2, 1, 0, 0, "spr_face_ghost:2"},
      {20, 1, 0, 0, 0, "spr_face_dog:1"},
      // No portrait.
      {0, 0, 0, 0, 0, "-"},
      {4, 0, 0, 0, 0, "-"},
      {10, 0, 0, 0, 0, "-"},
      {11, 0, 0, 0, 0, "-"},
      {12, 0, 0, 0, 0, "-"},
      {15, 0, 0, 0, 0, "-"},
      {1.5, 0, 0, 0, 0, "-"},
      {-2, 0, 0, 0, 0, "-"},
  };
  for (const Case& c : cases) EXPECT_EQ(name(c.fc, c.fe, c.mouth, c.f29, c.f30), c.want) << c.fc << " " << c.fe;
}

TEST_F(Portraits, EveryPictureFitsItsBox) {
  // The portrait must stay inside the dialogue box and clear of the text beside it (text from
  // the face's position + 50, light-world pixels), however it is offset.
  struct Face {
    double fc;
    int expressions;
  } faces[] = {{1, 15}, {2, 15}, {3, 10}, {5, 15}, {18, 15}, {20, 15}};
  for (const Face& f : faces)
    for (int e = 0; e < f.expressions; ++e) {
      auto p = dialogue::portrait(f.fc, e, 0, 0, 0);
      ASSERT_TRUE(p) << f.fc;
      const eng::Sprite* s = eng::sprite_get(p->sprite);
      ASSERT_TRUE(s) << f.fc;
      EXPECT_LE(p->dx + s->bbox_right + 1, 50) << "face " << f.fc << " reaches into the text";
      EXPECT_GE(p->dy + s->bbox_top, -12) << "face " << f.fc << " sticks out above the box";
      EXPECT_LE(p->dy + s->bbox_bottom + 1, 57) << "face " << f.fc << " hangs below the box";
    }
}

}  // namespace
