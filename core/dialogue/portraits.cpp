#include "core/dialogue/portraits.h"

#include <string>

#include "engine/sprite.h"

namespace dialogue {

namespace {

// A face is either one picture per expression whose two frames are the mouth (shut, open), or
// one sheet with a frame per expression.
enum class Kind { per_expression, sheet };

struct PortraitRow {
  double fc;
  Kind kind;
  const char* sprite;  // the sheet, or the stem of the per-expression pictures ("stem" + e)
  int pictures;        // per-expression: expressions 0 to pictures - 1 have their own
  double dx, dy;
  // Variants: face 1 turns into the sheet `alt` while flag[29] is not 0; face 2 takes the
  // sheets `alt` and `alt2` while flag[30] is 1 or 2.
  const char* alt = nullptr;
  const char* alt2 = nullptr;
};

const PortraitRow kRows[] = {
    {1, Kind::per_expression, "spr_face_wenda_", 14, -5, 0, "spr_face_wenda_sheet"},
    {2, Kind::sheet, "spr_face_oberin", 0, -15, -10, "spr_face_oberin_b", "spr_face_oberin_c"},
    {3, Kind::per_expression, "spr_face_tarn_", 10, -12, -10},
    {5, Kind::sheet, "spr_face_zorbo", 0, -15, -10},
    {18, Kind::sheet, "spr_face_ghost", 0, -10, 0},
    {20, Kind::sheet, "spr_face_dog", 0, -5, -5},
};

std::optional<PortraitPick> pick(const char* name, double frame, const PortraitRow& r) {
  int spr = eng::sprite_find(name);
  if (spr < 0) return std::nullopt;
  return PortraitPick{spr, frame, r.dx, r.dy};
}

}  // namespace

std::optional<PortraitPick> portrait(double fc, double fe, double mouth, double flag29, double flag30) {
  for (const PortraitRow& r : kRows) {
    if (r.fc != fc) continue;
    if (r.kind == Kind::sheet) {
      if (r.alt && flag30 == 1) return pick(r.alt, fe, r);
      if (r.alt2 && flag30 == 2) return pick(r.alt2, fe, r);
      return pick(r.sprite, fe, r);
    }
    if (r.alt && flag29 != 0) return pick(r.alt, fe, r);
    const int e = fe >= 0 && fe < r.pictures ? static_cast<int>(fe) : 0;
    return pick((std::string(r.sprite) + std::to_string(e)).c_str(), mouth, r);
  }
  return std::nullopt;
}

}  // namespace dialogue
