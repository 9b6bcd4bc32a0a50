#pragma once
// The one global record of the game. Every subsystem reads and writes it directly through g().
// Members carry the names the game's rules use; `char` is a C++ keyword, so that one member is
// `char_` and appears as "char" in the state dump. Numbers are doubles; texts std::string;
// instance handles eng::Id (eng::noone = none); fonts, sprites and sounds are asset numbers.
//
// To add a global: declare it in its group below and list it in visit() under the same group.
#include <array>
#include <cstddef>
#include <string>

#include "engine/instance.h"

namespace core {

template <class T, size_t N>
using Arr = std::array<T, N>;
template <class T, size_t R, size_t C>
using Grid = std::array<std::array<T, C>, R>;  // [R, C], indexed [r][c]

// A table whose state dump lists only the entries that differ from T{}, keyed by index
// (`flag`, and the sparse key-name table).
template <class T, size_t N>
struct Sparse : std::array<T, N> {};

constexpr int kHeroes = 4;      // hero id 0 (dummy) to 3
constexpr int kParty = 3;       // party slot 0 to 2
constexpr int kMonsters = 3;    // monster slot 0 to 2
constexpr int kListSlots = 13;  // list slots 0 to 11 and the stop mark
constexpr int kSlots = 10;      // input slots
constexpr int kFlags = 9999;
constexpr double kNothingLoaded = 148;  // an empty music slot

struct Global {
  // --- Run and world ---
  double debug = 0;
  std::string lang;
  double time = 0;
  double darkzone = 0, plot = 0, interact = 0, entrance = 0, facing = 0;
  double fighting = 0, encounterno = 0, specialbattle = 0, first_time = 0;
  double heartx = 0, hearty = 0;
  std::string truename;
  double you_killed_him = 0, init_tarn_at = 0;
  int damagefont = -1, hpfont = -1;  // fonts built at boot
  double gold = 0, xp = 0;
  Arr<double, 100> tempflag{};
  Sparse<double, kFlags> flag{};

  // --- Heroes, by hero id ---
  Arr<std::string, kHeroes> charname;
  std::string lcharname;
  Arr<double, kHeroes> hp{}, maxhp{}, at{}, df{}, mag{};
  Arr<double, kHeroes> charweapon{}, chararmor1{}, chararmor2{}, charauto{};
  Grid<double, kHeroes, 12> spell{};
  // Equipment bonuses: hero id x slot (0 weapon, 1 first armor, 2 second armor, 3 spare).
  Grid<double, kHeroes, 4> itemat{}, itemdf{}, itemmag{}, itemgrazeamt{}, itemgrazesize{};
  double grazeamt = 0, grazesize = 0;

  // --- Party, by party slot ---
  Arr<double, kParty> char_{};  // "char"
  Arr<double, kParty> heromakex{}, heromakey{};
  Arr<double, kParty> charmove{}, charcantarget{}, chardead{};
  Arr<double, kParty> charaction{}, faceaction{}, charcond{}, charspecial{}, chartarget{};
  Arr<double, kParty> acting{}, temptension{}, targeted{};
  Arr<double, kParty> battleat{}, battledf{}, battlemag{};
  Arr<eng::Id, kParty> charinstance{eng::noone, eng::noone, eng::noone};
  Arr<eng::Id, 2> cinstance{eng::noone, eng::noone};  // followers of party slots 1 and 2

  // --- Carried lists (slots 0-11, entry 12 the stop mark) ---
  Arr<double, kListSlots> item{}, keyitem{}, weapon{}, armor{};

  // --- Spell tables, hero id x spell slot ---
  Grid<std::string, kHeroes, 12> spellname, spellnameb, spelldesc, spelldescb;
  Grid<double, kHeroes, 12> spellcost{}, spellusable{}, spelltarget{};

  // --- Item tables, by list slot ---
  Arr<std::string, 12> itemname, itemnameb, itemdescb;
  Arr<double, 12> itemusable{};

  // --- Battle phase ---
  double tension = 0, maxtension = 0, tensionselect = 0;
  double inv = 0, invc = 0;
  double sp = 0;  // the soul's speed, set when a soul is made
  double bmenuno = 0, myfight = 0, mnfight = 0, charturn = 0, turntimer = 0;
  double spelldelay = 0, battletyper = 0;
  Grid<double, 20, 20> bmenucoord{};
  int screenshot = -1;            // the captured last picture of a lost battle; -1 none
  Arr<std::string, 1> battlemsg;  // the command row's flavour line

  // --- Monster slots ---
  Arr<double, kMonsters> monstermakex{}, monstermakey{};
  Arr<std::string, kMonsters> monsterinstancetype;  // class name, "" for none
  Arr<double, kMonsters> monster{}, monstertype{};
  Arr<std::string, kMonsters> monstername, monstercomment;
  Arr<double, kMonsters> monsterat{}, monsterdf{}, monsterhp{}, monstermaxhp{};
  Arr<double, kMonsters> sparepoint{}, mercymod{}, mercymax{}, monsterstatus{};
  Arr<double, kMonsters> monsterx{}, monstery{}, hittarget{}, automiss{};
  Arr<double, kMonsters + 1> monstergold{}, monsterexp{};  // entry 3: the battle's totals
  Arr<eng::Id, kMonsters> monsterinstance{eng::noone, eng::noone, eng::noone};
  // ACT tables, monster slot x act slot.
  Grid<double, kMonsters, 6> canact{}, actactor{}, actcost{};
  Grid<std::string, kMonsters, 6> actname, actdesc;

  // --- Boss configuration ---
  std::string zorbo_name;
  double zorbo_hp = 0, zorbo_maxhp = 0, zorbo_attack = 0, zorbo_defence = 0;

  // --- Text and dialogue ---
  Arr<std::string, 100> msg;
  double msc = 0, fc = 0, fe = 0, typer = 0, choice = 0;
  Arr<std::string, 4> choicemsg;
  Arr<double, 10> writersnd{}, writerimg{};  // sound and sprite numbers
  Arr<double, 10> smdir{}, smspeed{}, smalarm{}, smtype{}, smxx{}, smyy{}, smsprite{}, smcolor{};
  Arr<std::string, 10> smstring;

  // --- Party menu ---
  Arr<double, 20> menucoord{};
  double charselect = 0, menuno = 0, submenu = 0;
  Arr<double, 100> submenucoord{};  // by step number: 0 to 35 and 99

  // --- Sound ---
  Arr<double, 2> currentsong{};
  Arr<double, 6> batmusic{};

  // --- Input ---
  Arr<double, kSlots> input_k{}, input_g{};
  Arr<double, kSlots> input_pressed{}, input_held{}, input_released{};
  Sparse<std::string, 256> asc_def;  // key names by key code; "" = no entry

  // --- Game modes, clocks and marks ---
  double tarn_solo = 0, hard_mode = 0, chaos_mode = 0, speedrun_mode = 0, silly_mode = 0;
  double zorbo_mod = 0, fast_mode = 0, triple_zorbo = 0, dodiz_mode = 0, idiot_baby_mode = 0;
  double timer_mili = 0, timer_seconds = 0, timer_minutes = 0;
  double f_timer_frames = 0, f_timer_seconds = 0, f_timer_minutes = 0;
  double timer_minutes_max = 0, timer_seconds_max = 0, timer_mili_max = 0;
  double firstreached = 0, bestreached = 0, equipped_done = 0, mode_done = 0, yellowed = 0;

  // --- Touch layer: its state and the switches its controller sets at creation ---
  double ui_state = 0;
  double mobile_f2 = 0, mobile_heal = 0, mobile_cn = 0, mobile_prioritize_display = 0;
  double mobile_room_speed_keep_60 = 0, add_mobilekey = 0, Android_System_Keyboard = 0;
  int joystick_font = -1;  // font number

  // Lists every global by name, in groups, for the state dump.
  template <class V>
  void visit(V&& v) const;
};

// The record of the run.
Global& g();
// Replaces the record with a fresh default one (start of a run, tests).
void reset_globals();
// Writes every global under its name into the state dump's "global" object.
void register_global_dumper();

// Bounds-checked element access for indices that come from outside the code (stats file,
// catalogue ids, computed slots): out of range reads `fallback`; slot() gives nullptr.
template <class A>
auto at_or(const A& a, double i, typename A::value_type fallback) -> typename A::value_type {
  if (!(i >= 0) || i >= static_cast<double>(a.size())) return fallback;
  return a[static_cast<size_t>(i)];
}
template <class A>
typename A::value_type* slot(A& a, double i) {
  if (!(i >= 0) || i >= static_cast<double>(a.size())) return nullptr;
  return &a[static_cast<size_t>(i)];
}

template <class V>
void Global::visit(V&& v) const {
  // Run and world
  v("debug", debug);
  v("lang", lang);
  v("time", time);
  v("darkzone", darkzone);
  v("plot", plot);
  v("interact", interact);
  v("entrance", entrance);
  v("facing", facing);
  v("fighting", fighting);
  v("encounterno", encounterno);
  v("specialbattle", specialbattle);
  v("first_time", first_time);
  v("heartx", heartx);
  v("hearty", hearty);
  v("truename", truename);
  v("you_killed_him", you_killed_him);
  v("init_tarn_at", init_tarn_at);
  v("damagefont", damagefont);
  v("hpfont", hpfont);
  v("gold", gold);
  v("xp", xp);
  v("tempflag", tempflag);
  v("flag", flag);
  // Heroes
  v("charname", charname);
  v("lcharname", lcharname);
  v("hp", hp);
  v("maxhp", maxhp);
  v("at", at);
  v("df", df);
  v("mag", mag);
  v("charweapon", charweapon);
  v("chararmor1", chararmor1);
  v("chararmor2", chararmor2);
  v("charauto", charauto);
  v("spell", spell);
  v("itemat", itemat);
  v("itemdf", itemdf);
  v("itemmag", itemmag);
  v("itemgrazeamt", itemgrazeamt);
  v("itemgrazesize", itemgrazesize);
  v("grazeamt", grazeamt);
  v("grazesize", grazesize);
  // Party
  v("char", char_);
  v("heromakex", heromakex);
  v("heromakey", heromakey);
  v("charmove", charmove);
  v("charcantarget", charcantarget);
  v("chardead", chardead);
  v("charaction", charaction);
  v("faceaction", faceaction);
  v("charcond", charcond);
  v("charspecial", charspecial);
  v("chartarget", chartarget);
  v("acting", acting);
  v("temptension", temptension);
  v("targeted", targeted);
  v("battleat", battleat);
  v("battledf", battledf);
  v("battlemag", battlemag);
  v("charinstance", charinstance);
  v("cinstance", cinstance);
  // Lists
  v("item", item);
  v("keyitem", keyitem);
  v("weapon", weapon);
  v("armor", armor);
  // Spell tables
  v("spellname", spellname);
  v("spellnameb", spellnameb);
  v("spelldesc", spelldesc);
  v("spelldescb", spelldescb);
  v("spellcost", spellcost);
  v("spellusable", spellusable);
  v("spelltarget", spelltarget);
  // Item tables
  v("itemname", itemname);
  v("itemnameb", itemnameb);
  v("itemdescb", itemdescb);
  v("itemusable", itemusable);
  // Battle phase
  v("sp", sp);
  v("tension", tension);
  v("maxtension", maxtension);
  v("tensionselect", tensionselect);
  v("inv", inv);
  v("invc", invc);
  v("bmenuno", bmenuno);
  v("myfight", myfight);
  v("mnfight", mnfight);
  v("charturn", charturn);
  v("turntimer", turntimer);
  v("spelldelay", spelldelay);
  v("battletyper", battletyper);
  v("bmenucoord", bmenucoord);
  v("screenshot", screenshot);
  v("battlemsg", battlemsg);
  // Monster slots
  v("monstermakex", monstermakex);
  v("monstermakey", monstermakey);
  v("monsterinstancetype", monsterinstancetype);
  v("monster", monster);
  v("monstertype", monstertype);
  v("monstername", monstername);
  v("monstercomment", monstercomment);
  v("monsterat", monsterat);
  v("monsterdf", monsterdf);
  v("monsterhp", monsterhp);
  v("monstermaxhp", monstermaxhp);
  v("sparepoint", sparepoint);
  v("mercymod", mercymod);
  v("mercymax", mercymax);
  v("monsterstatus", monsterstatus);
  v("monsterx", monsterx);
  v("monstery", monstery);
  v("hittarget", hittarget);
  v("automiss", automiss);
  v("monstergold", monstergold);
  v("monsterexp", monsterexp);
  v("monsterinstance", monsterinstance);
  v("canact", canact);
  v("actactor", actactor);
  v("actcost", actcost);
  v("actname", actname);
  v("actdesc", actdesc);
  // Boss configuration
  v("zorbo_name", zorbo_name);
  v("zorbo_hp", zorbo_hp);
  v("zorbo_maxhp", zorbo_maxhp);
  v("zorbo_attack", zorbo_attack);
  v("zorbo_defence", zorbo_defence);
  // Text and dialogue
  v("msg", msg);
  v("msc", msc);
  v("fc", fc);
  v("fe", fe);
  v("typer", typer);
  v("choice", choice);
  v("choicemsg", choicemsg);
  v("writersnd", writersnd);
  v("writerimg", writerimg);
  v("smdir", smdir);
  v("smspeed", smspeed);
  v("smalarm", smalarm);
  v("smtype", smtype);
  v("smxx", smxx);
  v("smyy", smyy);
  v("smsprite", smsprite);
  v("smcolor", smcolor);
  v("smstring", smstring);
  // Party menu
  v("menucoord", menucoord);
  v("charselect", charselect);
  v("menuno", menuno);
  v("submenu", submenu);
  v("submenucoord", submenucoord);
  // Sound
  v("currentsong", currentsong);
  v("batmusic", batmusic);
  // Input
  v("input_k", input_k);
  v("input_g", input_g);
  v("input_pressed", input_pressed);
  v("input_held", input_held);
  v("input_released", input_released);
  v("asc_def", asc_def);
  // Game modes, clocks and marks
  v("tarn_solo", tarn_solo);
  v("hard_mode", hard_mode);
  v("chaos_mode", chaos_mode);
  v("speedrun_mode", speedrun_mode);
  v("silly_mode", silly_mode);
  v("zorbo_mod", zorbo_mod);
  v("fast_mode", fast_mode);
  v("triple_zorbo", triple_zorbo);
  v("dodiz_mode", dodiz_mode);
  v("idiot_baby_mode", idiot_baby_mode);
  v("timer_mili", timer_mili);
  v("timer_seconds", timer_seconds);
  v("timer_minutes", timer_minutes);
  v("f_timer_frames", f_timer_frames);
  v("f_timer_seconds", f_timer_seconds);
  v("f_timer_minutes", f_timer_minutes);
  v("timer_minutes_max", timer_minutes_max);
  v("timer_seconds_max", timer_seconds_max);
  v("timer_mili_max", timer_mili_max);
  v("firstreached", firstreached);
  v("bestreached", bestreached);
  v("equipped_done", equipped_done);
  v("mode_done", mode_done);
  v("yellowed", yellowed);
  // Touch layer
  v("ui_state", ui_state);
  v("mobile_f2", mobile_f2);
  v("mobile_heal", mobile_heal);
  v("mobile_cn", mobile_cn);
  v("mobile_prioritize_display", mobile_prioritize_display);
  v("mobile_room_speed_keep_60", mobile_room_speed_keep_60);
  v("add_mobilekey", add_mobilekey);
  v("Android_System_Keyboard", Android_System_Keyboard);
  v("joystick_font", joystick_font);
}

}  // namespace core
