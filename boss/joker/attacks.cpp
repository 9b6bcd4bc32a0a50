// The boss's attack operation: one generator per attack, with the bullets' values.
#include <array>

#include "boss/body.h"
#include "boss/joker/generator.h"
#include "boss/joker/joker.h"
#include "boss/voices/voices.h"
#include "core/sound.h"
#include "engine/runtime.h"

namespace {

constexpr double kKeep = -1;  // the generator keeps its own value
enum class BodyMove { none, vanish, scythe };

struct AttackRow {
  double type;
  bool whole_party;  // target 3 instead of `mytarget`
  double damage;     // times the attack value
  double grazepoints, grazepoints_hard;
  double inv;
  double length;  // `turntimer` of the phase
  BodyMove body;
  bool anything;  // the "anything" voice (not in dog mode)
};

constexpr std::array<AttackRow, 16> kAttacks = {{
    {70, false, 5, 2, 2, kKeep, 240, BodyMove::vanish, false},
    {65, false, 5, 3, 1, kKeep, 240, BodyMove::none, false},
    {49, true, 4, 3, 3, kKeep, 240, BodyMove::vanish, false},
    {75, false, 6, 3, 3, kKeep, 240, BodyMove::scythe, false},
    {62, false, 5, 2, 2, 20, 240, BodyMove::none, true},
    {50, true, 4, 3, 3, kKeep, 300, BodyMove::vanish, false},
    {73, false, 5, kKeep, kKeep, kKeep, 240, BodyMove::none, false},
    {68, false, 5, 2, 1, kKeep, 240, BodyMove::none, false},
    {61, false, 5, 3, 3, 20, 240, BodyMove::none, true},
    {48, true, 4, 4, 4, kKeep, 270, BodyMove::vanish, false},
    {72, false, 5, kKeep, kKeep, kKeep, 240, BodyMove::none, false},
    {76, false, 6, 3, 3, kKeep, 240, BodyMove::scythe, false},
    {71, false, 5, 2, 2, kKeep, 240, BodyMove::vanish, false},
    {46, true, 4, 4, 4, kKeep, 330, BodyMove::vanish, false},
    {74, false, 4, kKeep, kKeep, kKeep, 240, BodyMove::none, false},
    {77, false, 4, kKeep, kKeep, kKeep, 1500, BodyMove::scythe, false},
}};

// The two attacks the script never picks.
constexpr AttackRow kDiamondBombs{47, true, 4, kKeep, kKeep, kKeep, 300, BodyMove::vanish, false};
constexpr AttackRow kSideSpades{25, false, 4, kKeep, kKeep, kKeep, 300, BodyMove::none, false};

const AttackRow* row_of(double attack) {
  if (attack == 99) return &kDiamondBombs;
  if (attack == 999) return &kSideSpades;
  if (!(attack >= 0) || attack >= static_cast<double>(kAttacks.size())) return nullptr;
  return &kAttacks[static_cast<size_t>(attack)];
}

}  // namespace

void Joker::make_attack() {
  if (attacked != 0) return;
  core::Global& gl = core::g();
  const std::optional<size_t> slot = monster_slot();
  if (!slot) return;
  const size_t m = *slot;
  turns += 1;
  chaosdance += 1;
  if (chaosdance >= 9) chaosdance = 0;

  const double at = gl.monsterat[m];
  gl.monsterat[m] = at * pfactor;
  if (const AttackRow* row = row_of(jattack)) {
    boss::GeneratorValues v;
    v.type = row->type;
    v.target = row->whole_party ? 3 : mytarget;
    v.damage = gl.monsterat[m] * row->damage;
    v.grazepoints = gl.hard_mode == 1 ? row->grazepoints_hard : row->grazepoints;
    v.inv = row->inv;
    boss::make_generator(x, y, v);
    gl.turntimer = row->length;
    if (row->anything && gl.dodiz_mode != 1) core::snd_play(boss::kSndAnything);
    if (JokerBody* b = body_instance()) {
      if (row->body == BodyMove::vanish) b->condition = JokerBody::kVanish;
      if (row->body == BodyMove::scythe && b->condition != JokerBody::kAway && b->condition != JokerBody::kScythe)
        b->condition = JokerBody::kScythe;
    }
  }
  boss::generators_ready();

  pfactor = 1;
  gl.monsterat[m] = at;
  attacked = 1;
}
