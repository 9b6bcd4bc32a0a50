/*
 * Picks the battle message for an action and writes it, names filled in, to msg. Fixed messages
 * come from a table by id; pacify and SPARE first move the target on, then choose their wording
 * from the monster's mercy and status. The same conditions decide the effect in spell_battle.cpp,
 * so a change to one has to be made in both or the message will contradict the outcome.
 */
#include "battle/spells/spelltext.h"

#include <string>

#include "battle/combat/targeting.h"
#include "battle/spells/spell_ids.h"
#include "core/globals.h"
#include "core/text/subst.h"

namespace battle {
namespace {

// A first text ending in / is followed by a second; /% closes the last one.
struct Message {
  double id;
  const char* first;
  const char* second;  // nullptr: the first closes the message
};

// "~1" the caster, "~2" the enemy.
const Message kMessages[] = {
    {1, "*~1施展了粗暴碎击！/%", nullptr},
    {2, "*~1施展了治疗祷言！/%", nullptr},
    {4, "*~1使用了粗暴碎击！/%", nullptr},
    {5, "*~1使用了朱红碎击！/%", nullptr},
    {6, "*~1施展了双重治疗！/%", nullptr},
    {95, "*~1放置了TNT！/%", nullptr},
    {96, "*~1扔了奥贝林！/%", nullptr},
    {97, "*~1召唤了狗！/%", nullptr},
    {98, "*~1使用了锤子！/%", nullptr},
    {99, "*~1使用了枪！/%", nullptr},
    {201, "*~1使用了黑暗糖果！/%", nullptr},
    {202, "*~1使用了复活薄荷！/%", nullptr},
    {203, "*~1使用了发光碎片！/", "*但什么也没有发生…/%"},
    {204, "*~1阅读了手册！/", "*但什么也没有发生…/%"},
    {205, "*~1使用了坏掉的蛋糕！/%", nullptr},
    {206, "*~1使用了顶尖蛋糕！/%", nullptr},
    {207, "*~1使用了旋转蛋糕！/%", nullptr},
    {208, "*~1使用了黑暗汉堡！/%", nullptr},
    {209, "*~1使用了坦博曲奇！/%", nullptr},
    {210, "*~1使用了巨大沙拉！/%", nullptr},
    {211, "*~1使用了梅花三明治！/%", nullptr},
    {212, "*~1使用了红心甜甜圈！/%", nullptr},
    {213, "*~1使用了方钻巧克力！/%", nullptr},
    {214, "*~1使用了点赞三明治！/%", nullptr},
    {215, "*~1使用了佩格油面酱！/%", nullptr},
};

constexpr const char* kPacify = "*~1施展了安抚！/%";
constexpr const char* kPacifyAwake = "*~1施展了安抚^1！&*但敌人并不\\cB疲惫\\cW…/%";
constexpr const char* kPacifyMerciful = "*~1施展了安抚^1！&*但对手并不\\cB疲惫\\cW…试试\\cY饶恕\\cW吧！/%";
constexpr const char* kSpared = "*~1饶恕了~2!/%";
// Left without an ending: the caller adds / when the hint follows and /% when it doesn't.
constexpr const char* kSpareShort = "*~1饶恕了~2^2！&*但它的名字还不是\\cY黄色\\cW的…";
constexpr const char* kSpareTiredHint = "*(试着让奥贝林&*使用\\cB安抚\\cW吧！)/%";
constexpr const char* kSpareNobody = "*~1被饶恕了!/%";

bool live(double star) { return core::at_or(core::g().monster, star, 0) == 1; }

}  // namespace

void spelltext_into(double& star, double& cancelattack, double id, double caster) {
  core::Global& gl = core::g();
  star = core::at_or(gl.chartarget, caster, 0);
  // star is captured by reference, so ~2 names the monster the target has moved to, provided fill
  // is called after target_moved.
  auto fill = [&](int k, const std::string& templ) {
    const std::string who = core::at_or(gl.charname, core::at_or(gl.char_, caster, 0), "");
    gl.msg[k] = get_subst_string(templ, {who, core::at_or(gl.monstername, star, "")});
  };
  if (id == kPacifyId) {
    // Stays as the message when no live monster is left or the monster's status is 1.
    fill(0, kPacify);
    cancelattack = target_moved(star);
    if (live(star) && gl.monsterstatus[static_cast<size_t>(star)] != 1)
      fill(0, gl.mercymod[static_cast<size_t>(star)] >= 100 ? kPacifyMerciful : kPacifyAwake);
    return;
  }
  if (id == kSpareId) {
    cancelattack = target_moved(star);
    // Tested first, because the branches below use star as an index without a check.
    if (cancelattack == 1) {
      fill(0, kSpareNobody);
    } else if (gl.mercymod[static_cast<size_t>(star)] >= 100) {
      fill(0, kSpared);
    } else if (gl.monsterstatus[static_cast<size_t>(star)] == 1) {
      fill(0, std::string(kSpareShort) + "/");
      fill(1, kSpareTiredHint);
    } else {
      fill(0, std::string(kSpareShort) + "/%");
    }
    return;
  }
  for (const Message& m : kMessages)
    if (m.id == id) {
      fill(0, m.first);
      if (m.second) fill(1, m.second);
      return;
    }
}

}  // namespace battle
