/*
 * Drives the game-over screen from one frame counter. on_create shows the saved screenshot in a
 * marker and looks up the three soul sprites, red or yellow; on_step compares timer with the
 * sequence constants, and burst replaces the soul with six shard markers. timer grows by whole
 * ones from 0, so each equality test fires once.
 */
#include "battle/gameover/game_over_init.h"

#include "battle/combat/combat_sounds.h"
#include "core/effects/fade.h"
#include "core/effects/marker.h"
#include "core/globals.h"
#include "core/resetgame.h"
#include "core/sound.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace battle {
namespace {

// The sequence, in frames since the room started.
constexpr double kFreeStreams = 1, kShowSoul = 30, kDropPicture = 31, kCrack = 50, kBurst = 90, kFade = 140,
                 kRestart = 150;

struct ShardOffset {
  double x, y;
};
// Offsets from the soul's position after the crack has moved it 2 px left: with heartx 300 the
// burst sees x = 298, and the first shard starts at 296.
constexpr ShardOffset kShards[] = {{-2, 0}, {0, 3}, {2, 6}, {8, 0}, {10, 3}, {12, 6}};
constexpr double kShardSpeed = 7, kShardGravity = 0.2, kShardAnimation = 0.2;

struct SoulSprites {
  const char* heart;
  const char* heartbreak;
  const char* heartshard;
};
constexpr SoulSprites kRed = {"spr_gameover_heart", "spr_gameover_heartbreak", "spr_gameover_heartshard"};
constexpr SoulSprites kYellow = {"spr_gameover_heart_yellow", "spr_gameover_heartbreak_yellow",
                                 "spr_gameover_heartshard_yellow"};

}  // namespace

void GameOverInit::on_create() {
  const core::Global& gl = core::g();
  visible = false;
  image_speed = 0;
  core::Marker* m = core::marker_spawn(*this, 0, 0, gl.screenshot);
  bg = m->id;
  timer = 0;
  const SoulSprites& set = gl.yellowed == 1 ? kYellow : kRed;
  heart = eng::sprite_find(set.heart);
  heartbreak = eng::sprite_find(set.heartbreak);
  heartshard = eng::sprite_find(set.heartshard);
  sprite_index = heart;
}

void GameOverInit::on_step() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  timer += 1;
  if (timer == kFreeStreams) core::snd_free_all();
  if (timer == kShowSoul) {
    r.destroy(bg);
    visible = true;
    x = gl.heartx;
    y = gl.hearty;
  }
  if (timer == kDropPicture) {
    // The marker showing this sprite was destroyed one frame earlier, so it no longer needs the
    // picture when it is deleted; -1 keeps a stale index out of the global.
    eng::sprite_delete(gl.screenshot);
    gl.screenshot = -1;
  }
  if (timer == kCrack) {
    core::snd_play(kSndHeartBreak);
    sprite_index = heartbreak;
    x -= 2;
  }
  if (timer == kBurst) burst();
  if (timer == kFade) r.create<core::FadeOut>(0, 0);
  if (timer == kRestart) core::resetgame();
}

void GameOverInit::burst() {
  core::snd_play(kSndHeartShatter);
  visible = false;
  for (const ShardOffset& o : kShards) {
    core::Marker* s = core::marker_spawn(*this, x + o.x, y + o.y, heartshard);
    s->image_speed = kShardAnimation;
    s->motion_set(eng::random(360), kShardSpeed);
    s->gravity = kShardGravity;
    // 270 is straight down, so the shards fall whatever their random direction.
    s->gravity_direction = 270;
  }
}

void GameOverInit::fields(eng::FieldSink& f) const {
  f("timer", timer);
  f.handle("bg", bg);
  f("heart", heart);
  f("heartbreak", heartbreak);
  f("heartshard", heartshard);
  spawned_fields(f);
}

}  // namespace battle
