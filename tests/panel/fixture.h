#pragma once
// Runs the panel's classes in this process: a plain room with every sprite of the game and the
// two digit fonts, whole frames at a time, and the picture read back pixel by pixel.
#include <gtest/gtest.h>

#include "battle/panel/panel_setup.h"
#include "core/assets.h"
#include "core/effects/effects_setup.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/font.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"
#include "fonts_baked.h"
#include "tests/fixtures/battle/panel_fixtures.h"

class Panel : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    eng::Runtime& r = eng::rt();
    if (r.room_count() > 0) return;
    eng::RoomDef d;
    d.name = "panel_room";
    r.add_room(d);
    assets::register_fonts();
    core::register_sprites();
    core::sound_setup();
    core::effects_setup();
    battle::panel_setup();
    r.start();
  }
  void SetUp() override {
    eng::Runtime& r = eng::rt();
    r.destroy_all(eng::Instance::static_class());
    core::reset_globals();
    core::Global& gl = core::g();
    gl.maxtension = 250;
    gl.damagefont = eng::font_add_sprite(eng::sprite_find("spr_damagefont"), "0123456789", true, 0);
    gl.hpfont = eng::font_add_sprite(eng::sprite_find("spr_hpfont"), "0123456789-+", false, 2);
    r.view = eng::View{};
    r.background_colour = 0x404040;
    eng::random_set_seed(7);
  }
  void TearDown() override { eng::rt().destroy_all(eng::Instance::static_class()); }

  static void frames(int n) {
    for (int i = 0; i < n; ++i) eng::rt().run_frame();
  }
};

// The colour of a pixel of the last picture, 0xBBGGRR.
inline uint32_t pixel(int x, int y) { return eng::screen().at(x, y) & 0xFFFFFF; }
