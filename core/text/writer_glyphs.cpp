// The four drawing modes of a writer's characters.
#include <cmath>

#include "core/colours.h"
#include "core/text/writer.h"
#include "core/text/writer_media.h"
#include "engine/mathx.h"
#include "engine/system.h"

namespace text {

namespace {
using namespace core::colours;
constexpr uint32_t kShadowTop = 4210752, kShadowBottom = 8388608;  // dark grey to navy

// Colours wrap like the whole numbers they stand for.
uint32_t colour_of(double c) { return static_cast<uint32_t>(eng::checked_int<int64_t>(c)) & 0xFFFFFF; }
}  // namespace

// Draws one character at the pen in the mode that special selects. textscale counts only in the
// default mode; the others draw at scale 1.
void Writer::draw_char(char32_t c, size_t index, const Pen& pen) {
  const int font = eng::checked_int<int>(myfont);
  const uint32_t colour = colour_of(pen.colour_on ? xcolor : mycolor);
  const double wx = pen.x, wy = pen.y;
  // A fresh jitter for each copy, x first.
  auto jitter = [this](double& jx, double& jy) {
    jx = eng::random(shake);
    jy = eng::random(shake);
  };
  double jx = 0, jy = 0;
  switch (eng::checked_int<int>(special)) {
    case 1: {
      const uint32_t xc = colour_of(xcolor);
      // White and black get the fixed grey-to-navy shadow, other colours a faint one and a blend
      // of white and xcolor. The shadow goes first so that the glyph covers it.
      if (colour != kWhite && colour != kBlack) {
        jitter(jx, jy);
        media::glyph(font, c, wx + 1 + jx, wy + 1 + jy, 1, xc, xc, 0.3);
        jitter(jx, jy);
        media::glyph(font, c, wx + jx, wy + jy, 1, kWhite, xc, 1);
      } else {
        jitter(jx, jy);
        media::glyph(font, c, wx + 1 + jx, wy + 1 + jy, 1, kShadowTop, kShadowBottom, 1);
        jitter(jx, jy);
        media::glyph(font, c, wx + jx, wy + jy, 1, colour, colour, 1);
      }
      break;
    }
    case 2: {
      // The glow pulses over about 88 draws. At specfade 1 the side copies range from 0.2 to 0.4
      // in alpha and the diagonal ones from 0.04 to 0.12.
      const double side = (0.3 + 0.1 * std::sin(siner / 14)) * specfade;
      const double diag = (0.08 + 0.04 * std::sin(siner / 14)) * specfade;
      media::glyph(font, c, wx, wy, 1, colour, colour, specfade);
      const double sides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
      for (const auto& o : sides) media::glyph(font, c, wx + o[0], wy + o[1], 1, colour, colour, side);
      const double diags[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
      for (const auto& o : diags) media::glyph(font, c, wx + o[0], wy + o[1], 1, colour, colour, diag);
      break;
    }
    case 3: {
      // This method runs once per character, so tying the drift to index 1 moves the trail once
      // per frame. When the message opens with a code or a blank cell, the trail stands still.
      if (index == 1) {
        // The trail drifts right and down while the message's first character shows.
        for (size_t i = 0; i < trailx.size(); ++i) {
          double dir = 315 + eng::random(15);
          trailx[i] += eng::lengthdir_x(2, dir);
          traily[i] += eng::lengthdir_y(2, dir);
          // Sending points back at 40 keeps the trail's alpha above zero: a point at 20 draws at
          // 0.35, one at 0 at 0.7.
          if (trailx[i] >= 40) trailx[i] = traily[i] = 0;
        }
      }
      // All copies here are white, whatever the colour codes say. The full one circles the pen at
      // radius 1, and three half-transparent ones follow the same circle more slowly.
      media::glyph(font, c, wx + std::sin(siner / 4), wy + std::cos(siner / 4), 1, kWhite, kWhite, 1);
      for (double k : {5.0, 7.0, 9.0})
        media::glyph(font, c, wx + std::sin(siner / k), wy + std::cos(siner / k), 1, kWhite, kWhite, 0.5);
      for (size_t i = 0; i < trailx.size(); ++i)
        media::glyph(font, c, wx + trailx[i], wy + traily[i], 1, kWhite, kWhite, (40 - trailx[i]) / 40 * 0.7);
      break;
    }
    default:
      jitter(jx, jy);
      media::glyph(font, c, wx + jx, wy + jy, textscale, colour, colour, 1);
      break;
  }
}

}  // namespace text
