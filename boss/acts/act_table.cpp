/*
 * Fills a monster slot's act menu from a small table and turns the chosen entry back into an act.
 * Both sides test the same solo and fun-mode globals, so a change to a row's slot or condition
 * needs the matching change in act_of.
 */
#include "boss/acts/act_table.h"

#include <string>

#include "core/globals.h"

namespace boss {
namespace {

struct ActRow {
  bool solo;      // the row of a solo party (else of three heroes); check is in both
  bool fun_only;  // only with fun mode on
  size_t act_slot;
  const char* name;
  const char* desc;
  double cost;
  double actor;  // 1 the first hero alone; 4 the partners join
};

constexpr ActRow kRows[] = {
    {false, false, 1, "单足旋转", "无常混沌", 50, 1},
    {false, false, 2, "催眠", "使其疲惫", 125, 4},
    {false, true, 3, "变黄", "使灵魂#变黄", 100, 1},
    {true, true, 1, "变黄", "使灵魂#变黄", 100, 1},
};

}  // namespace

Act act_of(double acting) {
  const core::Global& gl = core::g();
  if (acting == 1) return Act::check;
  // A solo hero's second entry is turn_yellow, and just in fun mode; a full party has the
  // pirouette there.
  if (acting == 2) return gl.tarn_solo == 1 ? (gl.silly_mode == 1 ? Act::turn_yellow : Act::none) : Act::pirouette;
  if (acting == 3 && gl.tarn_solo != 1) return Act::hypnosis;
  if (acting == 4 && gl.tarn_solo != 1 && gl.silly_mode == 1) return Act::turn_yellow;
  return Act::none;
}

void write_act_table(size_t slot) {
  core::Global& gl = core::g();
  if (slot >= core::kMonsters) return;
  auto put = [&](size_t a, const std::string& name, const std::string& desc, double cost, double actor) {
    gl.canact[slot][a] = 1;
    gl.actname[slot][a] = name;
    gl.actdesc[slot][a] = desc;
    gl.actcost[slot][a] = cost;
    gl.actactor[slot][a] = actor;
  };
  static const std::string kCheck = "查看", kBlank = " ";
  put(0, kCheck, kBlank, 0, 1);
  const bool solo = gl.tarn_solo == 1;
  // Rows that don't match are skipped, not cleared. A party of three in fun mode gets slots 0 to 3
  // written, a solo hero without it just slot 0.
  for (const ActRow& r : kRows)
    if (r.solo == solo && (!r.fun_only || gl.silly_mode == 1)) put(r.act_slot, r.name, r.desc, r.cost, r.actor);
}

}  // namespace boss
