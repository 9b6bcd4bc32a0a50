/*
 * Effect tests share the process's one runtime, which is set up once with two rooms, the classes
 * and the sprites, and is then wiped before and after each test. A test spawns instances through
 * actor() or create, advances whole frames with frames(), and reads back either instance fields or
 * the drawn picture through pixel(). Tests that loop over cases call SetUp() themselves to start
 * each case from the same state.
 */
#pragma once
// Drives the process's runtime through whole frames in a plain room, with the effects
// registered, an actor class that keeps spawned effects, and a 20x30 test sprite.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/effects/effects_setup.h"
#include "core/effects/spawned.h"
#include "core/globals.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/sprite_text.h"

class Actor : public eng::Instance, public core::SpawnedEffects {
  ENG_CLASS(Actor, eng::Instance)
};

class Effects : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    eng::Runtime& r = eng::rt();
    // The runtime outlives the suite, so a room count above 0 means that the setup has been done
    // and must not be repeated.
    if (r.room_count() > 0) return;
    for (const char* name : {"fx_a", "fx_b"}) {
      eng::RoomDef d;
      d.name = name;
      r.add_room(d);
    }
    core::effects_setup();
    r.register_class<Actor>();
    load_sprite(std::string(ZORBO_SOURCE_DIR) + "/assets/sprites/effects/spr_fadeblock.spr");
    eng::Sprite s;
    s.name = "spr_fxtest";
    s.width = 20;
    s.height = 30;
    s.frames = {eng::Image(20, 30, 0xFF0000FF), eng::Image(20, 30, 0xFF00FF00)};
    eng::sprite_add(s);
    r.start();
  }
  static void load_sprite(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    eng::Sprite s;
    std::string err;
    ASSERT_TRUE(eng::parse_sprite_text(ss.str(), s, err)) << path << ": " << err;
    eng::sprite_add(s);
  }

  void SetUp() override {
    eng::Runtime& r = eng::rt();
    // Instances go before the view is reset: a shake that is destroyed puts back the view position
    // it started from, which would otherwise overwrite the fresh view.
    r.destroy_all(eng::Instance::static_class());
    core::reset_globals();
    r.view = eng::View{};
    r.room_width = 640;
    r.room_height = 480;
    r.background_colour = 0;
  }
  void TearDown() override { eng::rt().destroy_all(eng::Instance::static_class()); }

  static void frames(int n) {
    for (int i = 0; i < n; ++i) eng::rt().run_frame();
  }
  static Actor* actor(double x, double y) {
    Actor* a = eng::rt().create<Actor>(x, y);
    a->sprite_index = eng::sprite_find("spr_fxtest");
    return a;
  }
};

// The colour of a pixel of the last picture, 0xBBGGRR.
inline uint32_t pixel(int x, int y) { return eng::screen().at(x, y) & 0xFFFFFF; }
