/*
 * Builds small rooms that each show one state of the body or the arena without a full battle.
 * Every entry in rooms() pairs a name with a setup function, which makes the instances and then
 * writes the fields that select the state. body_fixture_rooms turns the entries into room
 * definitions and hands the setup over as creation code, so nothing is made until a room runs it.
 */
#include "boss/body_fixtures.h"

#include <functional>
#include <vector>

#include "battle/families.h"
#include "boss/arena.h"
#include "boss/body.h"
#include "core/fixtures.h"
#include "core/globals.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace boss {
namespace {

// Counts the bullet phase's clock down, as the battle controller would.
class BodyFixtureClock : public eng::Instance {
  // The vanish room needs this: the body waits in kAway until turntimer is down to 10, and nothing
  // else made in that room lowers it.
  ENG_CLASS(BodyFixtureClock, eng::Instance)
 public:
  void on_step() override { core::g().turntimer -= 1; }
};

JokerBody* body_at(double x, double y) { return eng::rt().create<JokerBody>(x, y); }

// Returns the arena so that a room can set more on it, as the fast one does with rotspeed.
JokerBgTriangleReal* arena(double on) {
  JokerBgTriangleReal* a = eng::rt().create<JokerBgTriangleReal>(0, 0);
  a->on = on;
  return a;
}

// Every pose side by side over the running arena, for looking at the pictures.
void gallery() {
  arena(1);
  const double poses[] = {JokerBody::kMainPose, JokerBody::kDance, JokerBody::kTired, JokerBody::kTeleportStill};
  // The columns stand 150 px apart, at x = 20, 170, 320 and 470, and the lower row uses the same
  // ones. The count of 4 must match the array.
  for (int k = 0; k < 4; ++k) body_at(20 + 150 * k, 60)->dancelv = poses[k];
  JokerBody* hit = body_at(20, 290);
  hit->condition = JokerBody::kHit;
  // The swing lasts 60 draws, or 30 in dog mode where draw_hit caps it; then this body falls back
  // to the idle main pose.
  hit->maxdist = 60;
  body_at(170, 290)->dancelv = JokerBody::kShadowDance;
  JokerBody* scythe = body_at(320, 290);
  // This body plays its change once and has faded out by its fortieth draw, so look at it early.
  scythe->condition = JokerBody::kScythe;
  body_at(470, 290)->dancelv = JokerBody::kSadDog;
}

struct BodyRoom {
  const char* name;
  std::function<void()> setup;
};

const std::vector<BodyRoom>& rooms() {
  static const std::vector<BodyRoom> kRooms = {
      {"fixture_body_idle", [] { body_at(500, 160); }},
      {"fixture_body_hit", [] {
         JokerBody* b = body_at(500, 160);
         b->condition = JokerBody::kHit;
         // Below the normal cap and equal to dog mode's, so this swing runs its full 30 draws.
         b->maxdist = 30;
       }},
      {"fixture_body_hit_wide", [] {
         JokerBody* b = body_at(500, 160);
         b->condition = JokerBody::kHit;
         // Well over the cap, to show draw_hit cutting it to 150; the dog room below does the same
         // for 30.
         b->maxdist = 400;
       }},
      {"fixture_body_hit_dog", [] {
         core::g().dodiz_mode = 1;
         JokerBody* b = body_at(500, 160);
         b->condition = JokerBody::kHit;
         b->maxdist = 400;
       }},
      {"fixture_body_vanish", [] {
         // Starting at 30 leaves time for the four-draw vanish and a spell away before the clock
         // reaches 10 and the body returns.
         core::g().turntimer = 30;
         eng::rt().create<BodyFixtureClock>(0, 0);
         // A hero actor in the left half, wearing any picture, to watch it fade.
         battle::HeroParent* h = eng::rt().create<battle::HeroParent>(100, 200);
         h->sprite_index = eng::sprite_find("spr_joker_scythebody");
         h->image_xscale = h->image_yscale = 2;
         body_at(500, 160)->condition = JokerBody::kVanish;
       }},
      {"fixture_body_scythe", [] { body_at(500, 160)->condition = JokerBody::kScythe; }},
      {"fixture_body_farewell", [] {
         JokerBody* b = body_at(500, 160);
         // Makes the main pose pulse, which draw_idle does for fade at 1.
         b->fade = 1;
       }},
      {"fixture_arena_on", [] { arena(1); }},
      {"fixture_arena_off", [] { arena(0); }},
      {"fixture_arena_fast", [] { arena(1)->rotspeed = 1.75; }},
      {"fixture_boss_gallery", [] { gallery(); }},
      {"fixture_boss_gallery_skeleton", [] {
         // The mode has to be set before the bodies are made, because they pick their pictures on
         // creation.
         core::g().zorbo_mod = 1;
         gallery();
       }},
      {"fixture_boss_gallery_dog", [] {
         core::g().dodiz_mode = 1;
         gallery();
       }},
      {"fixture_boss_battle", [] {
         arena(1);
         body_at(500, 160);
       }},
  };
  return kRooms;
}

}  // namespace

void body_fixture_rooms() {
  // The class is registered before the rooms are added, since the vanish room creates a clock.
  eng::rt().register_class<BodyFixtureClock>();
  for (const BodyRoom& r : rooms()) {
    eng::RoomDef d;
    d.name = r.name;
    d.creation_code = r.setup;
    core::add_fixture_room(std::move(d));
  }
}

}  // namespace boss
