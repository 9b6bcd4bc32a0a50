#pragma once
// Drawing helpers shared by the party menu's pages. Positions are relative to the view's
// top-left; colours are the game's named ones.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/colours.h"

namespace frontend::party_menu {

using namespace core::colours;

struct Pen {
  double xx, yy;  // the view origin
  void font(const char* name) const;
  void text(double x, double y, std::string_view s, uint32_t c, double alpha = 1) const;
  // The text in `shadow` `off` px right and down, then in `c`.
  void shadowed(double x, double y, std::string_view s, uint32_t c, uint32_t shadow, double off = 2) const;
  // A top-to-bottom gradient from `top` to `bottom`.
  void gradient(double x, double y, std::string_view s, uint32_t top, uint32_t bottom, double alpha = 1) const;
  void text_scaled(double x, double y, std::string_view s, double xscale, uint32_t c) const;
  void sprite(const char* name, double frame, double x, double y, double scale = 1, uint32_t blend = kWhite,
              double alpha = 1) const;
  // The menus' heart cursor with its top-left at (x, y).
  void heart(double x, double y) const;
  void item_icon(double x, double y, double frame, uint32_t c = kWhite) const;
  void rect(double x1, double y1, double x2, double y2, uint32_t c) const;
  // A black box framed by the dark-world frame.
  void dark_box(double& cur_jewel, double x1, double y1, double x2, double y2) const;
};

// A whole number as text ("-3", "14").
std::string whole(double v);

}  // namespace frontend::party_menu
