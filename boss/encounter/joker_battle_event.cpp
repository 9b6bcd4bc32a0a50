/*
 * Runs the whole scene as a script numbered by con, from the walk-in through the battle and its
 * aftermath to the reset. on_step() tests con against one number after another; a block acts, then
 * sets con itself or calls wait(), whose alarm moves it on. The three heroes are shown by markers
 * kept by id in c, which the battle hides or leaves lying, and which the solo ending uses again.
 * The falling scythes, the leap away and the give-up key run beside con on counters of their own.
 */
#include "boss/encounter/joker_battle_event.h"

#include <algorithm>
#include <functional>

#include "battle/base/dmg_writer.h"
#include "battle/base/encounter_setup.h"
#include "battle/battle_controller.h"
#include "battle/combat/gameover.h"
#include "battle/effects/oflash.h"
#include "battle/encounter_basic.h"
#include "battle/heroes/hero_parent.h"
#include "battle/soul/heart_flight.h"
#include "boss/arena.h"
#include "boss/body.h"
#include "boss/encounter/kill_scythe.h"
#include "boss/encounter/music.h"
#include "boss/encounter/speeches.h"
#include "boss/voices/voices.h"
#include "core/catalogue/gear.h"
#include "core/dialogue/dialoguer.h"
#include "core/effects/afterimage.h"
#include "core/effects/fade.h"
#include "core/effects/halt.h"
#include "core/effects/marker.h"
#include "core/effects/shakeobj.h"
#include "core/field/caterpillar_chara.h"
#include "core/field/main_chara.h"
#include "core/field/set_depth.h"
#include "core/flags.h"
#include "core/globals.h"
#include "core/resetgame.h"
#include "core/sound.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace boss {

namespace {

// These index c, and battle_start() puts follower n at prop n + 1, so the second and third heroes
// must stay at 1 and 2.
constexpr int kK = 0, kS = 1, kR = 2;  // the props: first, second and third hero

// Call it once the words are set, as reward() does after filling typer, fc and msg[0].
void say() {
  auto* d = eng::rt().create<dialogue::Dialoguer>(0, 0);
  (void)d;
}

int spr(const char* name) { return eng::sprite_find(name); }

const char* main_picture() {
  const core::Global& gl = core::g();
  if (gl.dodiz_mode == 1) return "spr_wyndog_main";
  if (gl.zorbo_mod == 1) return "spr_gusk_main";
  return "spr_joker_main";
}

// Goes by name, so nothing happens when no such class is registered.
void destroy_named(const char* cls) {
  if (const eng::ClassInfo* c = eng::rt().find_class(cls)) eng::rt().destroy_all(*c);
}

// The followers the battle places: made here when no party menu has made them in this room.
void ensure_followers() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  core::MainChara* leader = r.first<core::MainChara>();
  if (!leader) return;
  for (int n = 0; n < 2; ++n) {
    // Follower n belongs to party slot n + 1, since slot 0 is not a follower's. Heroes other than
    // 2 and 3 are passed over, and a follower that already exists is kept, so none is made twice.
    const double hero = gl.char_[n + 1];
    if (hero != 2 && hero != 3) continue;
    if (r.find_as<core::CaterpillarChara>(gl.cinstance[n])) continue;
    const double dx = hero == 2 ? -6 : -4, dy = hero == 2 ? -16 : -12;
    core::makecaterpillar(leader->x + dx, leader->y + dy, hero, n);
  }
}

void each_follower(const std::function<void(core::CaterpillarChara&)>& f) {
  for (eng::Id id : core::g().cinstance)
    if (auto* c = eng::rt().find_as<core::CaterpillarChara>(id)) f(*c);
}

}  // namespace

// Looked up by id on each use, so a destroyed prop is not reached through a stale pointer. The
// result can be null, and callers must test it.
eng::Instance* JokerBattleEvent::prop(int i) const { return eng::rt().find(c[static_cast<size_t>(i)]); }

// The script goes on at next + 1, because the alarm adds 1 to con: wait(9, 10) rests at 9 for 10
// frames, then the block for 10 runs. A block that tests next itself, such as 2 or 16, runs on
// every step of the wait.
void JokerBattleEvent::wait(double next, double frames) {
  con = next;
  alarm[4] = frames;
}

void JokerBattleEvent::on_create() {
  core::Global& gl = core::g();
  boss::voice_pitches_reset();
  // Must be read before first_time is set to 1 below, or every start would be quick. Solo play
  // always counts as quick, which intro_leap_back() relies on.
  quick = gl.tarn_solo == 1 || gl.speedrun_mode == 1 || gl.first_time == 1 ? 1 : 0;
  if (gl.first_time == 0) eng::rt().create_by_name("ExitMessage", 0, 0);
  con = 1;
  gl.first_time = 1;
  sprite_index = spr(main_picture());
  image_speed = 0;
  image_xscale = image_yscale = 2;
  gl.currentsong[0] = core::snd_init(boss::prefight_music().file);
  if (gl.zorbo_mod == 1) {
    eng::rt().create_by_name("GuskVoiceReplacer", 0, 0);
    gl.zorbo_name = "GUSK";
  }
  // Comes after the skeleton's name so that the dog wins when both modes are on, as in
  // main_picture().
  if (gl.dodiz_mode == 1) gl.zorbo_name = "WYN CALLOW";
  exit_buffer = 30;
  ensure_followers();
}

void JokerBattleEvent::on_alarm(int n) {
  if (n == 4) con += 1;
}

// The tests are separate ifs in mostly rising order, so a con set directly by one block can be
// acted on by a later one in the same step. A quick start goes from 3 to 6 this way. Moving a
// block changes when it runs.
void JokerBattleEvent::on_step() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  const bool dog = gl.dodiz_mode == 1;
  const bool solo = gl.tarn_solo == 1;

  // 1: the party walks in.
  if (con == 1) intro_walk_in();
  // Until the battle: the pre-fight song fades in.
  if (con < 21) {
    // Needs intro_walk_in() above to have run, as that call starts the song held in
    // currentsong[1]. At 0.02 a step, a level of 0.9 takes about 45 steps, and the min keeps it
    // from going over.
    prejoker_volume = std::min(prejoker_volume + 0.02, boss::prefight_music().fade_to);
    core::mus_volume(gl.currentsong[1], prejoker_volume, 0);
  }
  // 2: arrived; the player is held.
  if (con == 2) gl.interact = 1;
  // 3: the props stop; a quick start skips the first talk.
  if (con == 3) {
    for (int i = 0; i < 3; ++i)
      if (eng::Instance* p = prop(i)) core::halt(*p);
    if (quick == 1) con = 6;
    else wait(4, 20);
  }
  // 5: the first talk.
  if (con == 5) {
    if (!dog) core::snd_play(boss::kSndLaugh1);
    boss::first_conversation();
    say();
    con = 6;
  }
  // 6: after it, a laugh (a bark for the dog), then a pause.
  if (con == 6 && !dialogue::d_ex()) {
    image_speed = 0.5;
    core::snd_play(dog ? boss::kSndBark : boss::kSndLaugh0);
    wait(9, 10);
  }
  // 10: the scythes are whisked out.
  if (con == 10) {
    core::snd_play(boss::kSndScytheWhoosh);
    // falling_scythes() picks this up at the end of the same step and drops smax scythes.
    bulcon = 1;
    smax = 2;
    wait(11, 10);
  }
  // 12: the leap back.
  if (con == 12) intro_leap_back();
  // 14: the second talk, with the heroes' faces changed.
  if (con == 14) {
    image_speed = 0;
    image_index = 0;
    if (!dog) {
      if (eng::Instance* s = prop(kS)) s->sprite_index = spr("spr_wendar_dark_unhappy");
      if (eng::Instance* p = prop(kR)) p->sprite_index = spr("spr_oberinr");
    }
    boss::second_conversation();
    say();
    // Waits for the dialogue, not an alarm. The equality test below holds because the very same
    // literal is stored and compared; a sum that came near 15.1 might fail it.
    con = 15.1;
  }
  // 15.1: after it, the heroes draw their weapons.
  if (con == 15.1 && !dialogue::d_ex()) intro_stances();
  // 16: the stances hold.
  if (con == 16) {
    // Each stance holds on its last pose; a shorter strip holds on its own last frame
    // rather than wrapping round and swinging again.
    const auto stop_at = [&](int i, double pose) {
      eng::Instance* p = prop(i);
      if (!p) return;
      const eng::Sprite* strip = eng::sprite_get(p->sprite_index);
      // With 4 frames and a pose of 5 the hold is on frame 3; if the strip is missing or empty,
      // the pose is used as given.
      const double last = strip && strip->frame_count() > 0 ? std::min(pose, strip->frame_count() - 1.0) : pose;
      if (p->image_index >= last) {
        p->image_index = last;
        p->image_speed = 0;
      }
    };
    stop_at(kS, 5);
    stop_at(kK, 6);
    stop_at(kR, 5);
  }
  // 17: the warning of the two tigers.
  if (con == 17) {
    boss::tiger_warning();
    say();
    con = 18;
  }
  // 18: after it, the laugh loops, then a pause.
  if (con == 18 && !dialogue::d_ex()) {
    if (!dog) jlaugh = core::snd_loop(boss::kSndLaugh0);
    image_speed = 0.25;
    wait(19, 15);
  }
  // 20: the third talk.
  if (con == 20) {
    boss::third_conversation();
    say();
    con = 21;
  }
  // 21: after it, every sound stops.
  if (con == 21 && !dialogue::d_ex()) {
    core::snd_free_all();
    if (!dog) core::snd_stop(jlaugh);
    wait(22, 1);
  }
  // 23: the battle starts.
  if (con == 23) {
    battle_start();
    // 25 waits for the battle controller to appear. battle_wait() takes a missing controller as
    // the end of the battle, so going straight to 28 could end it before it began.
    con = 25;
    // Starts exit_leap() in this same step, with its counter back at zero.
    bulcon = 10;
    bultimer = 0;
  }
  // 25: once the battle runs, this figure hides and the arena backdrop shows.
  if (con == 25 && r.exists<battle::BattleController>()) {
    visible = false;
    r.with<JokerBgTriangleReal>(
        [&](JokerBgTriangleReal& a) { a.on = gl.flag[core::flags::kSimpleVisuals] == 1 ? 0 : 1; });
    con = 28;
  }
  // 28: the battle is under way.
  if (con == 28) battle_wait();
  // 30: the battle is over: the talk after it.
  if (con == 30) {
    after_battle();
    con = 31;
  }
  // 31: after it, the body takes up its scythe, then a pause.
  if (con == 31 && !dialogue::d_ex()) {
    r.with<JokerBody>([](JokerBody& b) {
      b.condition = JokerBody::kScythe;
      b.timer = 0;
    });
    if (dog) {
      core::snd_play(boss::kSndBark);
      core::snd_play(boss::kSndBark2);
    }
    wait(32, 60);
  }
  // 33: the reward; Tarn alone goes on to revive the others.
  if (con == 33) {
    reward();
    // 200 is handled by solo_revive(), which comes back to 34 when it is done, so both ways end in
    // the same fade.
    con = solo ? 200 : 34;
  }
  // 34: the fade to black, the music out, the timer flies off.
  if (con == 34 && !dialogue::d_ex()) {
    r.create<core::FadeOut>(0, 0)->fadespeed = 0.02;
    core::mus_volume(gl.currentsong[1], 0, 90);
    if (const eng::ClassInfo* sr = r.find_class("Speedrunner"))
      r.with(*sr, [](eng::Instance& s) {
        s.set_vspeed(-13);
        s.friction = 1;
      });
    wait(35, 120);
  }
  // 36: back to the start.
  if (con == 36) core::resetgame();
  // 100-108: Tarn alone is cut down; 200-208: Tarn alone revives the others.
  if (con >= 100 && con <= 108) solo_cut_down();
  if (con >= 200 && con <= 208) solo_revive();

  // These run on every step whatever con is, and come last so that they see a bulcon set above
  // without a step's delay.
  falling_scythes();
  exit_leap();
  give_up();
}

void JokerBattleEvent::intro_walk_in() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  const boss::PrefightMusic& m = boss::prefight_music();
  // The stream keeps the song's level; the fade-in moves only the instance's gain over it.
  gl.currentsong[1] = core::mus_loop_ext(gl.currentsong[0], m.volume, m.pitch);
  // Keep this ahead of the lines below, which read the monster's and heroes' places from the
  // globals.
  battle::encountersetup(gl.triple_zorbo);
  x = gl.monstermakex[0];
  y = gl.monstermakey[0] + 100;
  if (auto* leader = r.first<core::MainChara>()) leader->visible = false;
  each_follower([](core::CaterpillarChara& f) { f.visible = false; });
  // Both paces cover the same ground: 2 * 83 = 166, and 5 * 33 + 1 = 166 with the nudge. From 100
  // left of heromakex the props end 66 to its right. Change a speed and its wait in the last line
  // together.
  const double speed = quick == 1 ? 5 : 2, anim = quick == 1 ? 0.334 : 0.2, nudge = quick == 1 ? 1 : 0;
  for (int i = 0; i < 3; ++i) {
    core::Marker* p = core::dark_marker(*this, gl.heromakex[i] - 100 + nudge, gl.heromakey[i], spr("spr_tarnr_dark"));
    core::set_depth(*p);
    p->set_hspeed(speed);
    p->image_speed = anim;
    c[static_cast<size_t>(i)] = p->id;
  }
  if (eng::Instance* s = prop(kS)) s->sprite_index = spr("spr_wendar_dark");
  if (eng::Instance* p = prop(kR)) p->sprite_index = spr("spr_oberinr");
  wait(2, quick == 1 ? 33 : 83);
}

void JokerBattleEvent::intro_leap_back() {
  const bool solo = core::g().tarn_solo == 1;
  if (eng::Instance* s = prop(kS)) s->sprite_index = spr("spr_wenda_shock_r");
  if (eng::Instance* p = prop(kR)) p->sprite_index = spr("spr_oberin_shock_overworld");
  for (int i = 0; i < 3; ++i)
    if (eng::Instance* p = prop(i)) {
      // Friction of 1 wears the speed away, so in solo play the two partners, starting at 13 and
      // not 10, slide farther back than the first hero.
      p->set_hspeed(solo && i != kK ? -13 : -10);
      p->friction = 1;
      p->image_speed = 0;
    }
  if (quick == 1) {
    // A quick start skips the block for 21 that would silence the sounds, so it is done here. 99
    // leads to 100, where solo_cut_down() begins, and 22 leads to 23, the battle start.
    core::snd_free_all();
    wait(solo ? 99 : 22, 40);
  } else {
    wait(13, 45);
  }
}

void JokerBattleEvent::intro_stances() {
  const std::pair<int, const char*> stances[] = {
      {kS, "spr_wendab_attack"}, {kR, "spr_oberinb_attack"}, {kK, "spr_tarnb_attack"}};
  for (const auto& [i, name] : stances)
    if (eng::Instance* p = prop(i)) {
      p->sprite_index = spr(name);
      // The old picture's frame could lie past the new strip's pose. From 0 at 0.25 a step, pose 6
      // is reached in 24 steps, well within the wait of 60 during which the block for 16 holds it.
      p->image_index = 0;
      p->image_speed = 0.25;
    }
  core::snd_play(boss::kSndStance);
  wait(16, 60);
}

void JokerBattleEvent::battle_start() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  core::MainChara* leader = r.first<core::MainChara>();
  if (leader)
    if (eng::Instance* k = prop(kK)) {
      leader->x = k->x;
      leader->y = k->y;
    }
  if (gl.tarn_solo != 1) {
    for (int n = 0; n < 2; ++n)
      if (auto* f = r.find_as<core::CaterpillarChara>(gl.cinstance[n]))
        if (eng::Instance* p = prop(n + 1)) {
          f->x = p->x;
          f->y = p->y;
          core::caterpillar_interpolate(*f);
          f->visible = true;
        }
    core::caterpillar_facing(1);
    for (int i = 0; i < 3; ++i)
      if (eng::Instance* p = prop(i)) p->visible = false;
  } else {
    // Only the first prop gives way to its hero. The two fallen partners stay in sight,
    // battle_wait() gives them Tarn's alpha, and solo_revive() raises them afterwards.
    if (leader) leader->visible = true;
    if (eng::Instance* k = prop(kK)) k->visible = false;
  }
  gl.flag[core::flags::kBattleMusic] = 1;
  const boss::BattleMusic& bm = boss::battle_music();
  gl.batmusic[0] = core::snd_init(bm.main);
  if (gl.chaos_mode == 1) {
    gl.batmusic[2] = core::snd_init(bm.reversed);
    gl.batmusic[4] = core::snd_init(bm.upsidedown);
  }
  gl.encounterno = 25;
  gl.specialbattle = 3;
  r.create<battle::EncounterBasic>(0, 0);
}

void JokerBattleEvent::battle_wait() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  if (const auto* tarn = r.first<battle::HeroTarn>())
    for (int i : {kS, kR})
      if (eng::Instance* p = prop(i)) p->image_alpha = tarn->image_alpha;
  if (r.exists<battle::BattleController>()) return;
  // 6 is kept as the mark of a kill and anything else becomes 7; after_battle() and reward() then
  // need only test for 6.
  if (gl.flag[core::flags::kBossEnd] != 6) gl.flag[core::flags::kBossEnd] = 7;
  // The dog's sad ending takes over from here; a build without it goes on to the farewell.
  if (gl.you_killed_him == 1 && gl.dodiz_mode == 1 && r.find_class("WyndogSad")) {
    con = kStopped;
    return;
  }
  wait(29, 30);
}

void JokerBattleEvent::after_battle() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  if (gl.fast_mode == 1) destroy_named("Speeder");
  const boss::PrefightMusic& m = boss::prefight_music();
  // Loaded again because snd_free_all() ran before the battle.
  gl.currentsong[0] = core::snd_init(m.file);
  gl.currentsong[1] = core::mus_loop_ext(gl.currentsong[0], m.after_volume, m.after_pitch);
  r.with<JokerBody>([](JokerBody& b) {
    b.fade = 1;
    b.dancelv = JokerBody::kMainPose;
    b.floatsinerspeed = 1;
    b.condition = JokerBody::kIdle;
  });
  if (!r.exists<battle::BattleController>()) {
    boss::farewell(gl.flag[core::flags::kBossEnd] == 6);
    say();
  }
}

void JokerBattleEvent::reward() {
  core::Global& gl = core::g();
  const bool killed = gl.flag[core::flags::kBossEnd] == 6;
  core::snd_play(gl.dodiz_mode == 1 ? boss::kSndBark : boss::kSndLaugh0);
  gl.typer = 6;
  gl.fc = 0;
  // Asked before the item is given, or the check would count the new one as already owned.
  const double owned = killed ? core::weaponcheck_inventory(7) : core::armorcheck_inventory(7);
  if (killed) core::weaponget(*this, 7);
  else core::armorget(*this, 7);
  gl.msg[0] = boss::reward_text(killed, owned == 1);
  say();
}

void JokerBattleEvent::solo_cut_down() {
  eng::Runtime& r = eng::rt();
  eng::Instance* k = prop(kK);
  eng::Instance* s = prop(kS);
  eng::Instance* rr = prop(kR);
  auto label = [&](eng::Instance* p, double type, double special) {
    if (!p) return;
    auto* w = r.create<battle::DmgWriter>(p->x, p->y + (type == battle::DmgWriter::kAttackUp ? 75 : 90));
    w->type = type;
    w->specialmessage = special;
  };
  auto fall = [&](eng::Instance* p, const char* picture) {
    if (!p) return;
    p->sprite_index = spr(picture);
    p->set_hspeed(6);
    p->friction = 1;
  };
  // Even numbers act and odd ones wait; the else-ifs allow one act a step.
  if (con == 100) {
    if (s) r.create<KillScythe>(-75, s->y + 35);
    wait(101, 3);
  } else if (con == 102) {
    if (rr) r.create<KillScythe>(-75, rr->y + 50);
    wait(103, 2);
  } else if (con == 104) {
    // Comes 3 + 2 = 5 frames after the first scythe was made, to go with the impact sound that
    // KillScythe plays at its frame 5.
    fall(s, "spr_wenda_fell");
    core::snd_play(boss::kSndFall);
    label(s, battle::DmgWriter::kDown, battle::DmgWriter::kNumber);
    wait(105, 2);
  } else if (con == 106) {
    fall(rr, "spr_oberin_fell");
    label(rr, battle::DmgWriter::kDown, battle::DmgWriter::kNumber);
    if (k) {
      core::minishakeobj(*k);
      k->sprite_index = spr("spr_tarnr_dark_oh");
    }
    wait(107, 45);
  } else if (con == 108) {
    if (k) {
      k->sprite_index = spr("spr_tarnr_dark");
      battle::oflash_spawn(*k);
      core::snd_play(boss::kSndPowerUp);
      core::snd_play(boss::kSndChime);
      r.create<battle::HeartBurst>(k->x, k->y + 24);
      label(k, battle::DmgWriter::kAttackUp, battle::DmgWriter::kAttackUpLabel);
    }
    // 22 leads to 23, so solo play joins the common battle start.
    wait(22, 45);
  }
}

void JokerBattleEvent::solo_revive() {
  eng::Runtime& r = eng::rt();
  eng::Instance* k = prop(kK);
  eng::Instance* s = prop(kS);
  eng::Instance* rr = prop(kR);
  if (con == 200 && !dialogue::d_ex()) {
    if (auto* leader = r.first<core::MainChara>(); leader && k) {
      // The prop takes over the leader's place, picture and frame before the two swap visibility,
      // so the change does not show, and the later acts can repicture and shake the prop alone.
      k->x = leader->x;
      k->y = leader->y;
      k->sprite_index = leader->sprite_index;
      k->image_index = leader->image_index;
      k->visible = true;
      leader->visible = false;
    }
    wait(201, 45);
  } else if (con == 202) {
    core::snd_play(boss::kSndChime);
    for (eng::Instance* p : {s, rr})
      if (p) {
        battle::oflash_spawn(*p);
        auto* w = r.create<battle::DmgWriter>(p->x, p->y + 75);
        w->type = battle::DmgWriter::kHeal;
        // Any number but zero: a zero would turn the full-HP label into a miss.
        w->damage = 1;
        w->specialmessage = battle::DmgWriter::kFullHp;
      }
    if (k) {
      core::minishakeobj(*k);
      k->sprite_index = spr("spr_tarnr_dark_oh");
    }
    wait(203, 45);
  } else if (con == 204) {
    core::snd_play(boss::kSndThud);
    if (s) {
      s->sprite_index = spr("spr_wendar_kneel");
      core::minishakeobj(*s);
    }
    wait(205, 30);
  } else if (con == 206) {
    core::snd_play(boss::kSndThud);
    if (rr) {
      rr->sprite_index = spr("spr_oberinr_kneel");
      core::minishakeobj(*rr);
    }
    wait(207, 45);
  } else if (con == 208) {
    // The test for 34 stands earlier in on_step(), so the fade begins on the next step.
    con = 34;
  }
}

void JokerBattleEvent::falling_scythes() {
  eng::Runtime& r = eng::rt();
  if (bulcon == 1) {
    const eng::Instance* s = prop(kS);
    const double sx = s ? s->x : x;
    const int picture = boss::body_pictures_for_mode().scythe;
    // Capped at 2, the size of sbul, whatever smax says. The second starts 100 higher and, at 24 a
    // step, comes about 4 steps behind the first.
    for (int i = 0; i < static_cast<int>(smax) && i < 2; ++i) {
      core::Marker* m = core::dark_marker(*this, sx + 70, -40 - 100 * i, picture);
      m->set_vspeed(24);
      m->image_angle = eng::random(360);
      sbul[static_cast<size_t>(i)] = m->id;
    }
    bulcon = 2;
  } else if (bulcon == 2) {
    // Ends only when both are 580 below the view's top or gone; a missing marker counts as down.
    // Until then the first to land goes on turning and leaving afterimages.
    bool all_down = true;
    for (eng::Id each : sbul)
      if (eng::Instance* m = r.find(each)) {
        m->image_angle += 24;
        core::afterimage_spawn(*m)->image_alpha = 0.5;
        if (m->y >= r.view.y + 580) continue;
        all_down = false;
      }
    if (all_down) bulcon = 3;
  }
}

void JokerBattleEvent::exit_leap() {
  // Five steps in all, as bultimer goes up by 2 to 10: the figure moves 80 up and 25 right. Then
  // 11 stops it.
  if (bulcon != 10) return;
  image_speed = 0.5;
  core::afterimage_spawn(*this)->image_alpha = 0.5;
  y -= 16;
  x += 5;
  bultimer += 2;
  if (bultimer >= 10) bulcon = 11;
}

void JokerBattleEvent::give_up() {
  // The key is tested before the count goes down. From 30 the buffer reaches 0 at the end of the
  // 30th step, so the 31st is the first that can give up.
  if (exit_buffer <= 0 && eng::keyboard_check_pressed(kBackspace)) battle::gameover();
  if (exit_buffer > 0) exit_buffer -= 1;
}

void JokerBattleEvent::fields(eng::FieldSink& f) const {
  f("con", con);
  f("quick", quick);
  f("bulcon", bulcon);
  f("bultimer", bultimer);
  f("prejoker_volume", prejoker_volume);
  f("exit_buffer", exit_buffer);
  f.handle("k", c[0]);
  f.handle("s", c[1]);
  f.handle("r", c[2]);
  f.handle("sbul0", sbul[0]);
  f.handle("sbul1", sbul[1]);
  f("smax", smax);
  f("jlaugh", jlaugh);
  spawned_fields(f);
}

}  // namespace boss
