/*
 * Writes the encounter's spoken lines into the shared message buffer. The conversations and the
 * farewell begin with boss_speaks, which resets the voice and the face character, then load one
 * variant from slot 0 on; dog mode swaps in its own text for these, and the farewell's wording
 * also depends on the outcome and on solo play. Face changes take slots of their own between the
 * lines. tiger_warning sets no voice, so it speaks with the one set last, and reward_text returns
 * its line instead of writing a slot.
 */
#include "boss/encounter/speeches.h"

#include <initializer_list>

#include "core/dialogue/conversations.h"
#include "core/globals.h"

namespace boss {
namespace {

constexpr double kBossVoice = 35;

void boss_speaks() {
  core::Global& gl = core::g();
  gl.typer = kBossVoice;
  gl.fc = 0;
}

// Fills msg from slot `from` on, skipping slots a face header holds (nullptr).
void fill(std::initializer_list<const char*> lines) {
  // A nullptr still counts: {a, nullptr, b} writes slots 0 and 2 and leaves slot 1 for a face
  // call. Slots past the end of the list keep older text.
  core::Global& gl = core::g();
  size_t i = 0;
  for (const char* l : lines) {
    if (l) gl.msg[i] = l;
    ++i;
  }
}

bool dog() { return core::g().dodiz_mode == 1; }
bool solo() { return core::g().tarn_solo == 1; }

}  // namespace

void first_conversation() {
  boss_speaks();
  if (dog()) {
    fill({"*汪^1！汪汪^1！汪！/", "*汪汪……&*汪汪汪^1！汪！/", nullptr, "*这只小狗……&*是想要什么东西吗？/", nullptr,
          "\\TJ*汪^1！汪^1！&*汪汪汪汪！/%"});
  } else {
    fill({"*呵呵呵……终于来了^1！&*我等候多时的客人们！/", "*等这场游戏结束^1，&*我会陪你们每一个人&*好好玩一玩！/",
          nullptr, "*游……游戏^1？&*我们要玩什么游戏？/", nullptr, "\\TJ*只不过是个小小的&*数字游戏而已^1！/%"});
  }
  // Slots 2 and 4 are the nullptr gaps in both lists above, so these numbers must move with them.
  dialogue::obeface(2, 1);
  dialogue::noface(4);
}

void second_conversation() {
  core::Global& gl = core::g();
  boss_speaks();
  gl.fe = 0;
  if (dog()) {
    fill({"*汪汪^1，汪汪汪^1！&*汪……汪！/", nullptr, "*呃……&*它到底想干什么？/",
          "\\E2*喂^1，小狗^1！&*你可别乱来啊！/%"});
    dialogue::wenface(1, 9);
  } else {
    fill({"*规则很简单^1：&*等你们所有人的HP&*都归零^1，就算你们输！/", nullptr, "*哼^1，说得倒轻巧。/",
          "\\E2*我劝你别小看我们^1，&*小丑！/%"});
    dialogue::wenface(1, 0);
  }
}

void tiger_warning() {
  core::Global& gl = core::g();
  gl.fe = 3;
  gl.msg[0] = "*你这是在老虎头上&*拔毛^1，知道吗！/%";
}

void third_conversation() {
  boss_speaks();
  if (dog()) fill({"*汪汪汪^1！&*汪汪汪汪！/", "*汪^1！！&*汪汪^1，汪！！/%"});
  else fill({"*两只老虎之间的较量^1……&*这么精彩的好戏^1，&*我怎么能错过！/", "*那么^1，&*游戏开始吧！/%"});
}

void farewell(bool killed) {
  core::Global& gl = core::g();
  boss_speaks();
  // Dog mode is settled first, so its single message ignores both the outcome and solo play.
  if (dog()) {
    gl.msg[0] = "*汪…/%";
    return;
  }
  if (killed && !solo()) {
    fill({"*呵呵呵……哈哈哈哈^1！&*真是太好玩了！/", "*你们的动作真快^1，&*力气也真大！/",
          "*不过^1，更强大的东西&*就要来了。/", "*一个黑暗的身影……&*会伸出它的利爪……/",
          "*而一位统治者^1，&*将会归来……/", "*光明之人啊^1，&*你们能阻止它吗？/", "*呵呵……/", "*那么^1，去吧^1！/",
          "*从你们的小笼子里&*把它拿出来吧……/", "*倾尽你们的全力吧！/%"});
  } else if (killed) {
    // The solo lists address one listener and drop the short laugh before the send-off: nine lines
    // against the party's ten.
    fill({"*呵呵呵……哈哈哈哈^1！&*真是太好玩了！/", "*你的动作真快^1，&*力气也真大！/",
          "*不过^1，更强大的东西&*就要来了。/", "*一个黑暗的身影……&*会伸出它的利爪……/",
          "*而一位统治者^1，&*将会归来……/", "*你^1，能阻止它吗？/", "*那么^1，去吧^1！/",
          "*从你的牢房里&*把它拿出来吧……/", "*倾尽你的全力吧！/%"});
  } else if (!solo()) {
    fill({"*呼……呼……&*真是太好玩了……/", "*不过我已经&*累坏了……/", "*我要去睡上&*一百年……/",
          "*可在我沉睡的时候^1，&*噩梦会不断生长……/", "*在一个黑暗身影的&*阴影之下……/",
          "*光明之人啊^1，&*你们能阻止它吗？/", "*呵呵……/", "*那么^1，去吧^1！/", "*从你们的小笼子里&*把它拿出来吧……/",
          "*倾尽你们的全力吧！/%"});
  } else {
    fill({"*呼……呼……&*真是太好玩了……/", "*不过我已经&*累坏了……/", "*我要去睡上&*一百年……/",
          "*可在我沉睡的时候^1，&*噩梦会不断生长……/", "*在一个黑暗身影的&*阴影之下……/", "*你^1，能阻止它吗？/",
          "*那么^1，去吧^1！/", "*从你的牢房里&*把它拿出来吧……/", "*倾尽你的全力吧！/%"});
  }
}

// Dog mode comes before killed and zorbo_mod. The chosen text opens a bracket that only the ending
// closes; a repeat also adds a second bracketed line.
std::string reward_text(bool killed, bool owned) {
  const core::Global& gl = core::g();
  std::string s;
  if (gl.dodiz_mode == 1) s = "*(你得到了些狗剩。";
  else if (killed) s = gl.zorbo_mod == 1 ? "*(骨头飞刀被放进了你的【武器】。" : "*(恶魔飞刀被放进了你的【武器】。";
  else s = gl.zorbo_mod == 1 ? "*(古斯克的^2-嗯.^2.骨头被放进了你的【武器】。" : "*(佐博的尾巴被放进了你的【防具】。";
  return s + (owned ? "^2)&*(再一次…)/%" : ")/%");
}

}  // namespace boss
