#pragma once
// Drawing into the 640x480 picture (or the current render surface). The same software
// renderer serves the window and headless runs, so headless frames are the real picture.
//
// Coordinates: during draw and draw end they are room coordinates seen through the view
// (origin, size and angle); during the GUI draw they are picture pixels; while a render
// surface is the target they are that surface's pixels. Angles are degrees,
// counterclockwise on screen. Colours are 0xBBGGRR (red in the low byte). Opacities run
// from 0 to 1 (values outside are clamped).
//
// Pixel rule: a shape covers the pixels whose centres lie inside it. Rectangles include
// both corners (a rectangle from (0,0) to (3,3) covers 4x4 pixels); lines, points and circles
// are centred on pixel centres. Every per-pixel rule is integer arithmetic, so pictures are
// identical in every build type.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/font.h"
#include "engine/image.h"

namespace eng {

struct View;

constexpr int kScreenW = 640, kScreenH = 480;

// ---- Draw state ----
void draw_set_colour(uint32_t c);
uint32_t draw_get_colour();
void draw_set_alpha(double a);
double draw_get_alpha();

// Colour mixing: each of red, green and blue as a + (b - a) * t, rounded.
uint32_t merge_colour(uint32_t a, uint32_t b, double t);
// Hue, saturation and value, each 0..255.
uint32_t make_colour_hsv(double h, double s, double v);

// ---- Sprites ----
// Every sprite drawing goes through one description: a part of a frame (the whole frame by
// default), placed by the sprite's origin (or by the part's top-left corner), scaled (negative
// scales mirror), turned about the placement point, with four corner colours (multiplied
// into the texels, or painting every visible texel in one colour for a silhouette) and an
// opacity.
struct SpriteDraw {
  int left = 0, top = 0, width = -1, height = -1;  // part of the frame; -1 = to the edge
  bool use_origin = true;                          // false: (x, y) is the part's top-left corner
  double xscale = 1, yscale = 1, angle = 0;
  uint32_t colour[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};  // TL, TR, BR, BL
  double alpha = 1;
  bool silhouette = false;
  void set_colour(uint32_t c) { colour[0] = colour[1] = colour[2] = colour[3] = c; }
};
void draw_sprite_opts(int spr, double subimg, double x, double y, const SpriteDraw& d);

// The frame is floor(subimg) modulo the frame count. The current alpha applies to
// draw_sprite, draw_sprite_stretched and draw_sprite_part; the _ext forms take their own.
void draw_sprite(int spr, double subimg, double x, double y);
void draw_sprite_ext(int spr, double subimg, double x, double y, double xscale, double yscale, double angle,
                     uint32_t colour, double alpha);
// Every visible pixel in `colour` (texel alpha times `alpha`).
void draw_sprite_silhouette(int spr, double subimg, double x, double y, double xscale, double yscale, double angle,
                            uint32_t colour, double alpha);
// The whole frame stretched to w x h with its top-left corner at (x, y); the origin is ignored.
void draw_sprite_stretched(int spr, double subimg, double x, double y, double w, double h);
void draw_sprite_stretched_ext(int spr, double subimg, double x, double y, double w, double h, uint32_t colour,
                               double alpha);
// The part (left, top, w, h) of the frame with its top-left corner at (x, y).
void draw_sprite_part(int spr, double subimg, int left, int top, int w, int h, double x, double y);
void draw_sprite_part_ext(int spr, double subimg, int left, int top, int w, int h, double x, double y, double xscale,
                          double yscale, uint32_t colour, double alpha);
// A part, scaled and turned about its top-left corner (x, y), with four corner colours.
void draw_sprite_general(int spr, double subimg, int left, int top, int w, int h, double x, double y, double xscale,
                         double yscale, double angle, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4, double alpha);

// The frame repeated over the whole room (top-left corners, origin ignored), one copy with
// its top-left corner at (x, y).
void draw_sprite_tiled(int spr, double subimg, double x, double y);
void draw_sprite_tiled_ext(int spr, double subimg, double x, double y, double xscale, double yscale, uint32_t colour,
                           double alpha);

// ---- Primitives (current colour and alpha unless given) ----
void draw_point(double x, double y);
void draw_line(double x1, double y1, double x2, double y2);
void draw_line_width(double x1, double y1, double x2, double y2, double w);
// Filled or outlined rectangle; both corners are included.
void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
// Colours at the top-left, top-right, bottom-right and bottom-left corners, mixed between.
void draw_rectangle_colour(double x1, double y1, double x2, double y2, uint32_t c1, uint32_t c2, uint32_t c3,
                           uint32_t c4, bool outline);
void draw_circle(double x, double y, double r, bool outline);
void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline);
// Sets every pixel of the current target (ignores the view and the alpha).
void draw_clear(uint32_t colour);
void draw_clear_alpha(uint32_t colour, double alpha);

// ---- Render surfaces ----
// Handles are never reused, so a freed handle stays harmless: drawing it, reading it or
// setting it as target does nothing and reports failure.
int surface_create(int w, int h);  // cleared to transparent; -1 for a size out of 1..8192
bool surface_exists(int s);
void surface_free(int s);
int surface_get_width(int s);  // 0 for an unknown handle
int surface_get_height(int s);
// Makes the surface the target of every drawing until the matching reset (targets nest).
bool surface_set_target(int s);
void surface_reset_target();
void draw_surface(int s, double x, double y);
void draw_surface_ext(int s, double x, double y, double xscale, double yscale, double angle, uint32_t colour,
                      double alpha);
// 4 * w * h bytes, rows from the top, each pixel blue, green, red, alpha.
bool surface_read_bgra(int s, std::vector<uint8_t>& out);
const Image* surface_image(int s);  // nullptr for an unknown handle

// ---- Capture ----
// A new sprite from the region (x, y, w, h) of the current frame's picture, with the given
// origin; clipped to the picture. Free it with sprite_delete. -1 when the region is empty.
int sprite_create_from_screen(int x, int y, int w, int h, int xorigin, int yorigin);

// ---- The frame ----
// Cleared to the background at the start of the draw phases; the transform follows the
// view for draw and draw end, and is the identity for the GUI draw.
Image& screen();
void frame_begin(uint32_t background, bool clear);
// Room to picture: the view's origin and size map onto 640x480, and the picture of the room
// turns counterclockwise by the view's angle about the view's centre.
void set_view_transform(const View& v);
void set_gui_transform();
// The current transform applied to a point (room or GUI coordinates to target pixels).
void transform_point(double x, double y, double& tx, double& ty);

// ---- Presenting ----
// With Runtime::auto_present on, the frame is shown as drawn. An object that switches it off
// presents the frame itself, once per frame (normally in its GUI draw): mirrored left to
// right, flipped upside down, and moved by (x, y) pixels; uncovered parts are black. A frame
// that nobody presents while auto_present is off shows black.
struct Presentation {
  double x = 0, y = 0;
  bool mirror = false, flip = false;
};
void present_frame(const Presentation& p);
// The picture the window shows and --shot saves for this frame.
const Image& presented_picture();

// Written like every output of the harness (engine/files.h): false, with errno set, when
// the picture could not be written whole.
bool save_png(const Image& img, const std::string& path);

}  // namespace eng
