/*
 * Builds the starting state of a run in one create handler, then counts steps until it leaves the
 * boot room. on_create calls gamestart, gamemode and zorbosetup in that order, and they write into
 * the shared record returned by g(). The order decides the final values: gamemode zeroes the mode
 * switches before zorbosetup reads one, and zorbosetup replaces the weapons that gamestart hands
 * out. gamestart and zorbosetup also take the boot object as the scratch record for catalogue
 * lookups.
 */
#include "core/boot.h"

#include "core/catalogue/items.h"
#include "core/catalogue/spells.h"
#include "core/config_options.h"
#include "core/flags.h"
#include "core/globals.h"
#include "core/load_config.h"
#include "core/resetgame.h"
#include "core/sound.h"
#include "core/stats/stats_file.h"
#include "core/timekeeper.h"
#include "engine/font.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace core {

void Initializer2::on_create() {
  // A restart of the program boots again on a fresh record.
  if (eng::rt().frame() > 0) reset_globals();
  eng::randomize();
  Global& gl = g();
  gl.lang = "en";
  // The sprite texts must be registered before the boot object is created, because both fonts look
  // up their pictures by name here.
  gl.damagefont = eng::font_add_sprite(eng::sprite_find("spr_damagefont"), "0123456789", true, 0);
  gl.hpfont = eng::font_add_sprite(eng::sprite_find("spr_hpfont"), "0123456789-+", false, 2);
  gamestart(*this);
  gamemode();
  gl.tempflag.fill(0);
  gl.heartx = 300;
  gl.hearty = 220;
  gl.first_time = 0;
  if (!eng::rt().exists<TimeKeeper>()) eng::rt().create<TimeKeeper>(0, 0);
  zorbosetup(*this);
  counter = 0;
  eng::rt().create_by_name("mb_cont_mobile", 0, 0);
}

void Initializer2::on_step() {
  counter += 1;
  if (counter > kBootSteps) eng::rt().room_goto(1);
}

void Initializer2::fields(eng::FieldSink& f) const {
  f("counter", counter);
  list_catalogue_fields(f);
}

namespace {

// The weapon ids last only until zorbosetup replaces them; it also sets mag for heroes 2 and 3
// again, to these same values.
struct HeroStart {
  double mag, weapon, charauto;
};
// Hero id 0 (the dummy) to 3, as gamestart leaves them; the heroes' names, HP, attack and
// defence are the stats file's defaults.
constexpr HeroStart kHeroStart[kHeroes] = {{0, 0, 0}, {0, 1, 0}, {1, 2, 1}, {7, 3, 0}};

// Searches by hero id and falls back to the table's first row. zorbosetup takes id 0 as the boss,
// which is why hero_numbers needs a separate dummy row for hero 0.
const stats::Fighter& fighter(int hero) {
  for (const stats::Fighter& f : stats::kFighters)
    if (f.hero == hero) return f;
  return stats::kFighters[0];
}

// Name, HP, attack and defence: set by gamestart and again by zorbosetup.
void hero_numbers(Global& gl, int h) {
  static constexpr stats::Fighter kDummy = {"", "", " ", {0, 0, 10, 2}, 0};
  const stats::Fighter& f = h == 0 ? kDummy : fighter(h);
  gl.charname[h] = f.name;
  gl.hp[h] = f.number[stats::hp];
  gl.maxhp[h] = f.number[stats::maxhp];
  gl.at[h] = f.number[stats::attack];
  gl.df[h] = f.number[stats::defence];
}

void start_heroes(Global& gl) {
  for (int h = 0; h < kHeroes; ++h) {
    const HeroStart& s = kHeroStart[h];
    hero_numbers(gl, h);
    gl.mag[h] = s.mag;
    gl.charweapon[h] = s.weapon;
    gl.chararmor1[h] = gl.chararmor2[h] = 0;
    gl.charauto[h] = s.charauto;
    gl.spell[h].fill(0);
  }
  // These are ids into the spell table, set after the fill so that it cannot erase them;
  // spellinfo_all later turns them into names and costs. Hero 2 starts with weapon 2, not 7, so
  // spell 4 is entered at its full cost of 125.
  gl.spell[1][0] = 7;
  gl.spell[2][0] = 4;
  gl.spell[3][0] = 3;
  gl.spell[3][1] = 2;
  for (auto* t : {&gl.itemat, &gl.itemdf, &gl.itemmag, &gl.itemgrazeamt, &gl.itemgrazesize})
    for (auto& row : *t) row.fill(0);
  gl.grazeamt = 100;
  gl.grazesize = 100;
}

void start_party(Global& gl) {
  gl.char_ = {1, 0, 0};
  gl.heromakex.fill(100);
  gl.heromakey.fill(200);
  for (auto* a : {&gl.charmove, &gl.charcantarget, &gl.chardead, &gl.charaction, &gl.faceaction, &gl.charcond})
    a->fill(0);
}

void start_battle(Global& gl) {
  gl.tension = 0;
  gl.maxtension = 250;
  gl.inv = 0;
  gl.invc = 1;
  gl.bmenuno = gl.myfight = gl.mnfight = 0;
  for (auto& row : gl.bmenucoord) row.fill(0);
  gl.monstermakex.fill(500);
  gl.monstermakey.fill(240);
  gl.monsterinstancetype.fill("");
  gl.monster.fill(1);
  gl.monstertype.fill(1);
  gl.monstername.fill("G BODY");
  gl.monsterat.fill(3);
  gl.monsterdf.fill(2);
  gl.monsterhp.fill(20);
  gl.monstermaxhp.fill(20);
  gl.sparepoint.fill(0);
}

void start_text(Global& gl) {
  gl.msg.fill(" ");
  gl.msc = gl.fc = gl.fe = 0;
  gl.typer = 5;
  gl.choice = -1;
  gl.choicemsg = {"Yes", "No", "Maybe", "Don't know"};
  gl.writersnd.fill(38);
  gl.writerimg.fill(2);
  gl.smdir.fill(90);
  gl.smspeed.fill(2);
  gl.smalarm.fill(20);
  gl.smtype.fill(0);
  gl.smxx.fill(100);
  gl.smyy.fill(110);
  gl.smcolor.fill(8388736);
  gl.smstring.fill(" ");
  // Entry 1 differs from the others, so these lines have to follow the fills.
  gl.smdir[1] = 180;
  gl.smspeed[1] = 40;
  gl.smalarm[1] = 15;
  gl.smtype[1] = 3;
  gl.smxx[1] = 700;
  gl.smyy[1] = 70;
  gl.smcolor[1] = 16777215;
  // Small-face pictures: the text engine names them when it comes.
  gl.smsprite.fill(-1);
  eng::draw_set_colour(16777215);
}

}  // namespace

void gamestart(CatalogueFields& caller) {
  Global& gl = g();
  gl.debug = 0;
  gl.time = 0;
  gl.darkzone = 1;
  gl.plot = gl.interact = gl.entrance = gl.facing = gl.fighting = 0;
  gl.encounterno = 25;
  gl.specialbattle = 0;
  gl.truename = "Dodiz";
  gl.you_killed_him = gl.init_tarn_at = 0;
  gl.gold = gl.xp = 0;
  start_heroes(gl);
  start_party(gl);
  gl.item.fill(0);
  gl.keyitem.fill(0);
  gl.weapon.fill(0);
  gl.armor.fill(0);
  // Both lookups read lists set above: the spells and hero 2's weapon from start_heroes, and the
  // zeroed item list. Run earlier, they would build the tables from old ids.
  spellinfo_all(caller);
  iteminfo_all(caller);
  start_battle(gl);
  start_text(gl);
  gl.menucoord.fill(0);
  gl.charselect = -1;
  gl.currentsong = {kNothingLoaded, kNothingLoaded};
  gl.batmusic[0] = gl.batmusic[1] = kNothingLoaded;

  gl.flag.fill(0);
  gl.flag[flags::kEffectsVolume] = gl.flag[flags::kMusicVolume] = gl.flag[flags::kMasterVolume] = 1;
  gl.input_pressed.fill(0);
  gl.input_held.fill(0);
  gl.input_released.fill(0);
  // Comes last so that the defaults above cannot overwrite what it reads.
  read_config_options();
}

void gamemode() {
  Global& gl = g();
  // The switches are listed by address so that one loop can clear them; a new switch has to join
  // the list to be cleared here.
  for (double* m : {&gl.tarn_solo,       &gl.hard_mode,     &gl.chaos_mode,    &gl.speedrun_mode,  &gl.silly_mode,
                    &gl.zorbo_mod,       &gl.fast_mode,     &gl.triple_zorbo,  &gl.dodiz_mode,     &gl.idiot_baby_mode,
                    &gl.timer_mili,      &gl.timer_seconds, &gl.timer_minutes, &gl.f_timer_frames, &gl.f_timer_seconds,
                    &gl.f_timer_minutes, &gl.firstreached,  &gl.bestreached,   &gl.equipped_done,  &gl.mode_done,
                    &gl.yellowed})
    *m = 0;
}

void zorbosetup(CatalogueFields& caller) {
  Global& gl = g();
  choose_party(gl);
  // Starts at 1, so the dummy hero keeps the numbers gamestart gave it.
  for (int h = 1; h < kHeroes; ++h) {
    hero_numbers(gl, h);
    gl.charweapon[h] = gl.chararmor1[h] = gl.chararmor2[h] = 0;
  }
  // Has to follow the loop, where hero_numbers writes at[1] as well, and choose_party, which runs
  // after gamemode has cleared the switch.
  if (gl.tarn_solo != 0) gl.at[1] = 34;
  gl.mag[2] = 1;
  gl.mag[3] = 7;
  const stats::Fighter& boss = fighter(0);
  gl.zorbo_name = boss.name;
  gl.zorbo_hp = boss.number[stats::hp];
  gl.zorbo_maxhp = boss.number[stats::maxhp];
  gl.zorbo_attack = boss.number[stats::attack];
  gl.zorbo_defence = boss.number[stats::defence];
  gl.interact = 0;
  place_for_the_fight(gl);
  // Only ids are stored here; the names and texts per slot come from iteminfo_all.
  for (int i = 0; i < stats::kItems.count; ++i) gl.item[static_cast<size_t>(i)] = stats::kItems.ids[i];
  load_config(caller);
}

double debug_on() { return g().debug; }

// The music is freed before the restart because gamestart later overwrites the song entries with
// kNothingLoaded, after which they no longer lead to the old streams. The record itself is renewed
// in on_create, which sees a frame count above 0.
void game_restart_true() {
  snd_free_all();
  eng::rt().game_restart();
}

}  // namespace core
