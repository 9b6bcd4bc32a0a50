#pragma once
// Drawing into the 640x480 picture (or the current render surface). The same software
// renderer serves the window and headless runs.
#include <cstdint>
#include <string>

#include "engine/image.h"

namespace eng {

struct View;

constexpr int kScreenW = 640, kScreenH = 480;

// Draw state.
void draw_set_colour(uint32_t c);
uint32_t draw_get_colour();
void draw_set_alpha(double a);
double draw_get_alpha();

// Sprites, in room coordinates during draw and draw end, in picture coordinates in GUI draw.
void draw_sprite(int spr, double subimg, double x, double y);
void draw_sprite_ext(int spr, double subimg, double x, double y, double xscale, double yscale,
                     double angle, uint32_t colour, double alpha);
// Filled or outlined rectangle; both corners are included.
void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);

// The frame: cleared to the background at the start of the draw phases; the transform follows
// the view for draw and draw end, and is the identity for the GUI draw.
Image& screen();
void frame_begin(uint32_t background, bool clear);
void set_view_transform(const View& v);
void set_gui_transform();

bool save_png(const Image& img, const std::string& path);

}  // namespace eng
