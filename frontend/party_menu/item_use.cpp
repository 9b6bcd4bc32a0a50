// The field effect of every item and key item, and the dialogues some of them open.
#include <array>
#include <cmath>

#include "battle/combat/party_rules.h"
#include "battle/panel/charbox.h"
#include "core/catalogue/items.h"
#include "core/dialogue/conversations.h"
#include "core/dialogue/dialoguer.h"
#include "core/flags.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/runtime.h"
#include "frontend/party_menu/dark_controller.h"
#include "frontend/party_menu/dark_phone_event.h"
#include "frontend/party_menu/field_effects.h"
#include "frontend/party_menu/menu_writers.h"

namespace frontend {

namespace {

constexpr double kSndEgg = 59, kSndDial = 74;

enum class Effect { none, heal, heal_half, heal_by_hero, heal_all, manual };

// A speaker of 0 marks an unused entry, so a shorter list can leave the rest of its two places
// zero-filled and say() passes over them.
struct Comment {
  double speaker;  // hero id; 0 = no line
  const char* text;
};
using Comments = std::array<Comment, 2>;

// `amount` is read for heal and heal_all only; heal_half works from the hero's maximum HP and
// heal_by_hero from `by_hero`. `always` is spoken only by heal_all, and `chosen2` and `chosen3`
// only by the three effects that heal one slot.
struct ItemEffect {
  double id;
  Effect effect;
  double amount;
  std::array<double, 3> by_hero;  // heal_by_hero: hero 1, 2, 3
  Comments chosen2, chosen3;      // when the chosen hero is hero 2 / hero 3
  Comments always;                // whole-party items
};

constexpr Comments kNone{};

const ItemEffect kItems[] = {
    {0, Effect::none, 0, {}, kNone, kNone, kNone},
    {1,
     Effect::heal,
     40,
     {},
     {{{2, "耶！真美味！"}}},
     {{{2, "嘿，也喂我吃！！！"}, {3, "真好吃！！！ 棉花糖！！"}}},
     kNone},
    {2,
     Effect::heal_half,
     0,
     {},
     {{{2, "我活了！！！"}, {3, "(你还没死)"}}},
     {{{2, "(看不出来)"}, {3, "啊，我又焕然一新了！"}}},
     kNone},
    {3, Effect::none, 0, {}, kNone, kNone, kNone},
    {4, Effect::manual, 0, {}, kNone, kNone, kNone},
    {5, Effect::heal, 20, {}, kNone, kNone, kNone},
    {6, Effect::heal_all, 160, {}, kNone, kNone, {{{2, "香，我还要！"}, {3, "哎哟。"}}}},
    {7, Effect::heal_all, 80, {}, kNone, kNone, {{{2, "我好晕。"}, {3, "唔，谢谢！"}}}},
    {8, Effect::heal, 70, {}, {{{2, "料理得恰到好处！"}}}, {{{3, "有点糊了…？"}}}, kNone},
    {9, Effect::heal, 4, {}, {{{2, "唔…脸"}}}, {{{3, "(不适)"}}}, kNone},
    {10, Effect::heal, 4, {}, {{{2, "为什么是这个？！"}}}, {{{3, "健康一下！"}}}, kNone},
    {11, Effect::heal_all, 30, {}, kNone, kNone, {{{2, "别贪心了！"}, {3, "(切得分毫不差…)"}}}},
    {12, Effect::heal_by_hero, 0, {20, 80, 50}, {{{2, "唔，是血耶！"}}}, {{{3, "啊，好黏…"}}}, kNone},
    {13, Effect::heal_by_hero, 0, {80, 20, 50}, {{{2, "就这么点？"}}}, {{{3, "哇…多谢，塔恩！"}}}, kNone},
    {14, Effect::heal, 500, {}, {{{2, "(这真是太棒了！)"}}}, {{{3, "塔-塔恩！？ 我…"}}}, kNone},
    {15, Effect::heal, 50, {}, {{{2, "酷，它还在扭来扭去呢。"}}}, {{{3, "好吃，这是意大利面吗？"}}}, kNone},
};

// Matches on the id field, not the row's position. An id with no row gives null, and itemuse then
// returns with `usable` still 0.
const ItemEffect* effect_of(double id) {
  for (const ItemEffect& e : kItems)
    if (e.id == id) return &e;
  return nullptr;
}

// The party slot of a hero id, -1 when absent.
double slot_of(double hero) {
  const core::Global& gl = core::g();
  for (int i = 0; i < core::kParty; ++i)
    if (gl.char_[static_cast<size_t>(i)] == hero) return i;
  return -1;
}

// A line whose hero is not in the party is dropped without affecting the other one, so a two-hero
// exchange can shrink to a single line.
void say(DarkController& self, const Comments& lines) {
  for (const Comment& c : lines) {
    if (c.speaker == 0) continue;
    const double slot = slot_of(c.speaker);
    if (slot >= 0) itemcomment(self, slot, c.text);
  }
}

dialogue::Dialoguer* open_dialogue(double typer, double fc, double fe) {
  core::Global& gl = core::g();
  gl.fc = fc;
  gl.fe = fe;
  gl.typer = typer;
  return eng::rt().create<dialogue::Dialoguer>(0, 0);
}

// A dialogue that takes the menu's place: the menu closes and its panels slide away.
void menu_dialogue(DarkController& self, const char* text) {
  // An `interact` other than 5 also makes each MenuWriter destroy itself at its next step. A
  // `menuno` of -1 makes step_items return before its switch, so no grid input is handled under
  // the dialogue.
  core::Global& gl = core::g();
  gl.interact = 6;
  self.charcon = 0;
  gl.menuno = -1;
  gl.msg[0] = text;
  open_dialogue(6, 0, 0);
}

void use_key_item(DarkController& self, double key) {
  core::Global& gl = core::g();
  if (key == 1) {
    self.charcon = 0;
    gl.menuno = -1;
    core::snd_play(kSndDial);
    gl.msg[0] = "* (你试着打手机。)";
    open_dialogue(6, 0, 0);
    eng::rt().create<DarkPhoneEvent>(0, 0);
    // Written after the dialogue and the phone event are created, so 1 is the value that stands
    // when this returns.
    gl.interact = 1;
  } else if (key == 2) {
    core::snd_play(kSndEgg);
    menu_dialogue(self, "* (你使用了蛋。)/%");
  }
}

}  // namespace

void healitem(DarkController& self, double slot, double amount) {
  battle::heal(slot, amount);
  // Created at the panel's x plus 70; `healamt` is set on the new instance and replaces its
  // default of 12.
  if (auto* w = eng::rt().create<HealWriter>(battle::charbox_x(self, slot) + 70 + self.xx, self.yy + 430))
    w->healamt = amount;
}

void healitem_all(DarkController& self, double amount) {
  battle::healall(amount);
  for (double s = 0; s < self.chartotal; ++s)
    if (auto* w = eng::rt().create<HealWriter>(battle::charbox_x(self, s) + 70 + self.xx, self.yy + 430))
      w->healamt = amount;
}

void itemcomment(DarkController& self, double slot, const std::string& text) {
  if (auto* w = eng::rt().create<MenuWriter>(battle::charbox_x(self, slot) + self.xx, self.yy + 460)) {
    // Text and slot are filled in after creation; MenuWriter reads `who` only when its alarm
    // fires, by which time it is set.
    w->msg = text;
    w->who = slot;
  }
}

void itemuse(DarkController& self, double id) {
  core::Global& gl = core::g();
  // Cleared first, so each early return below reports the item as kept unless a later line has set
  // it to 1.
  self.usable = 0;
  if (id >= 300) {
    // Id 302 becomes key item 2. The key-item step of the ITEMS page calls no itemshift
    // afterwards, so a used key item stays listed whatever `usable` says.
    self.usable = 1;
    use_key_item(self, id - 300);
    return;
  }
  const ItemEffect* e = effect_of(id);
  if (!e) return;
  const double slot = gl.charselect;
  // `charselect` is 3 when the whole party is lit, which gives hero 0: no chosen-hero line is
  // spoken.
  const double hero = slot >= 0 && slot < 3 ? core::at_or(gl.char_, slot, 0) : 0;
  // Items 3 and 4 leave `usable` at 0, so use_grid_item does not shift them out of the list.
  if (id != 3 && id != 4) self.usable = 1;
  switch (e->effect) {
    case Effect::none: return;
    case Effect::manual:
      menu_dialogue(self, "* (你试着去阅读手册^1，但是上面写得密密麻麻&让你觉得脑袋有点晕…)/%");
      return;
    case Effect::heal_all:
      healitem_all(self, e->amount);
      say(self, e->always);
      return;
    case Effect::heal: healitem(self, slot, e->amount); break;
    // Maximum HP is indexed by hero id, not party slot. Half is rounded up: 95 gives 47.5 and
    // heals 48.
    case Effect::heal_half: healitem(self, slot, std::ceil(core::at_or(gl.maxhp, hero, 0) / 2)); break;
    case Effect::heal_by_hero:
      // Hero ids start at 1 and the array at 0: item 12 on hero 2 reads by_hero[1] and heals 80. A
      // hero id outside 1 to 3 heals 0.
      healitem(self, slot, hero >= 1 && hero <= 3 ? e->by_hero[static_cast<size_t>(hero - 1)] : 0);
      break;
  }
  // Reached only by the effects that heal one slot, since the others return inside the switch.
  // Choosing hero 1 brings no comment.
  if (hero == 2) say(self, e->chosen2);
  if (hero == 3) say(self, e->chosen3);
}

void manual_toss_dialogue(DarkController& self) {
  core::Global& gl = core::g();
  // A reference into the flags, so the assignments below advance the stage: 0 becomes 1 on the
  // first toss, 1 becomes 2 on the second, and from then on only the short default line is shown.
  double& tossed = gl.flag[core::flags::kTossStage];
  gl.interact = 1;
  closemenu(self);
  // Defaults for any stage other than 0 and 1; those two branches replace the face, typer and
  // first message.
  gl.fc = 2;
  gl.typer = 31;
  gl.fe = 9;
  gl.msg[0] = "* …/%";
  if (tossed == 1) {
    gl.fc = 0;
    gl.typer = 6;
    gl.msg[0] = "*(你狠狠地扔掉了手册。^1)&*(它的内页飘散在风中。)/";
    // Message 1 is left to this call, which is why the text resumes at index 2.
    dialogue::obeface(1, 9);
    gl.msg[2] = "* …………../";
    gl.msg[3] = "\\E5*唔..^1.&* 没-没事的^1，塔恩^1！&*我还是可以…/";
    gl.msg[4] = "\\E6*下次我会做个更好的出来！/%";
    tossed = 2;
  } else if (tossed == 0) {
    gl.fc = 0;
    gl.typer = 6;
    gl.msg[0] = "*(你砰地把手册扔在地上。)/";
    dialogue::obeface(1, 0);
    gl.msg[2] = "*嘿^1，塔恩^1。&*你在做什么…？/";
    gl.msg[3] = "\\E3*哦不^1！&*是那本手册吗？/";
    gl.msg[4] = "\\E1*看起来你不小心掉地上了…/";
    gl.msg[5] = "\\E8*来^1，塔恩^1！&*你不想弄丢的吧！/";
    dialogue::noface(6);
    gl.msg[7] = "*(你得到了手册。^1）&*（再一次。)/%";
    // step_whole_party has already shifted the tossed manual out of the list, so this puts one
    // back. The second toss has no such call and the manual stays gone.
    core::itemget(self, 4);
    tossed = 1;
  }
  if (auto* d = open_dialogue(gl.typer, gl.fc, gl.fe)) d->free = 1;
}

}  // namespace frontend
