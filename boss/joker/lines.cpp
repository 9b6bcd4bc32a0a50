/*
 * Picks the boss's spoken line and the flavour line of the next command menu. line_for finds the
 * row for a script position, then the text for the current mode, and falls back to a random line
 * where there is no row or no normal text. flavour_line starts from a random pick and lets the
 * state of the fight replace it. Modes are read from core::g(); nothing here plays a sound or
 * changes the body, as the caller does that with the returned values.
 */
#include "boss/joker/lines.h"

#include <array>

#include "boss/body.h"
#include "boss/voices/voices.h"
#include "core/globals.h"
#include "engine/system.h"

namespace boss {
namespace {

// One row per script position 0 to 18. Empty texts fall back to the normal line; a position
// with no normal line draws a random one.
struct ScriptLine {
  // Null marks a position without a line of its own; the rest of such a row is not read.
  const char* normal;
  const char* skeleton;
  const char* solo;
  // Has no fallback to the normal text, so each row with a normal line needs a dog line too:
  // assigning null to a std::string is undefined.
  const char* dog;
  // Played only outside dog mode, which uses a clip chosen by position.
  double voice;
  double condition;  // body change in every mode, -1 none
  double dancelv;
  double dog_dancelv;  // the dog line's own pose change, -1 none
};

constexpr double kNone = -1;
constexpr double kScythe = JokerBody::kScythe;

// The index is the script position, so the rows must stay in step with the attack table in
// turn_script.cpp. The null rows 4, 9 and 14 are the waiting positions there, where the boss can
// stay for several phases and would otherwise repeat itself.
const std::array<ScriptLine, 19> kScript = {{
    {"混沌，混沌，&&有本事就&来抓我啊！", "", "", "嗨！ 我是&维恩·卡洛！", kSndChaos, kNone, kNone, kNone},
    {"我们来玩&转圈圈游戏&好不好嘛？", "", "", "我是只狗！&&唔！！", kNone, kNone, kNone, kNone},
    {"这就是我对&你们这些罪人&的一片心意！", "", "这就是我对&你这罪人&的一片心意！", "你有&玩过&BRAM&WYNDE吗？", kNone,
     kNone, kNone, kNone},
    {"哈，哈，&一起来玩&恶魔飞刀吧。", "哈，哈，&一起来玩&骨头飞刀吧。", "", "耶耶耶耶耶&耶耶耶耶耶！！", kNone,
     kScythe, kNone, kNone},
    {nullptr, nullptr, nullptr, nullptr, kNone, kNone, kNone, kNone},
    {"哔哔，&一起来骑&旋转木马吧。", "", "", "为我鼓掌，&你们这些&小怪胎！", kNone, kNone, kNone, kNone},
    {"嘿嘿，&玩得尽兴吗！？&那就在花丛中&起舞吧！", "", "", "我只是&只狗！", kNone, kNone, kNone, kNone},
    {"红心，&方块，&我无所不能！", "", "", "我太太太&高兴啦！", kSndAnything, kNone, kNone, kNone},
    {"是谁让四周&转来转去的？", "", "", "WWW.&WYN.DOG&耶耶耶&耶耶耶！！", kNone, kNone, kNone, kNone},
    {nullptr, nullptr, nullptr, nullptr, kNone, kNone, kNone, kNone},
    {"你们这群小屁孩&还真能硬撑！", "", "你这小屁孩&还真能硬撑！", "我可以&问你个&秘密吗？", kNone, kNone, kNone,
     kNone},
    {"呜哈！&我从来没&这么开心，&开心！", "", "", "我好&孤独……&……..", kNone, kNone, kNone, JokerBody::kSadDog},
    {"我的心里&有个无比幸福的&美人儿！", "", "", "你想听到&更多关于&这游戏&的信息吗？", kNone, kNone, kNone,
     JokerBody::kMainPose},
    {"连恶魔飞刀也&咧开嘴在笑！", "连骨头飞刀也&咧开嘴在笑！", "", "我会告诉你们&更多关于&BRAM&WYNDE的事的！", kNone,
     kScythe, kNone, kNone},
    {nullptr, nullptr, nullptr, nullptr, kNone, kNone, kNone, kNone},
    {"太刺激了…&我承受不住了！！", "", "", "BRAMWWW&YYYYYY&NNNNNN&DDDEE!!", kNone, kNone, kNone, kNone},
    {"就到这里啦，&我的小伙伴们！&拜拜咯！", "", "就到这里啦，&拜拜咯！", "BRAMWYNDE&是受CORAL&WHEEL&启发的RPG！",
     kNone, kNone, kNone, kNone},
    {"够了！！&你们这群小鬼头&让我累得不轻！", "", "够了！！&你这小鬼头&让我累得不轻！", "我可以&问你另外个&秘密吗？",
     kNone, kNone, JokerBody::kTired, kNone},
    {"逗你玩的！！&接招吧！&终极混沌！", "", "", "我饿了&！！！！", kNone, kScythe, kNone, kNone},
}};

// Null and empty both count as no text.
bool set(const char* s) { return s && *s; }

// Leaves `condition` and `dancelv` at -1, so a random line does not change the body.
SpokenLine random_line() {
  const core::Global& gl = core::g();
  SpokenLine l;
  if (gl.dodiz_mode == 1) {
    // eng::irandom includes its upper bound, so 2 gives three cases and the last falls to
    // `default`.
    switch (eng::irandom(2)) {
      case 0:
        l.text = "耶！";
        l.dogvoice = kSndDogCry0;
        break;
      case 1:
        l.text = "耶耶耶！";
        l.dogvoice = kSndDogCry1;
        break;
      default:
        l.text = "耶耶耶&耶耶耶！";
        l.dogvoice = kSndDogLine0 + 3;
        break;
    }
    return l;
  }
  switch (eng::irandom(3)) {
    case 0:
      l.text = eng::irandom(1) == 0 ? "一片混沌，&混沌！" : "少来啦，不就是&普普通通的&混沌嘛。";
      l.voice = kSndChaos;
      break;
    case 1:
      l.text = "我无所不能！！";
      l.voice = kSndAnything;
      break;
    case 2: l.text = eng::irandom(1) == 0 ? "我可是&不死之身！" : "弹幕&席卷着&烈焰！！！"; break;
    default: l.text = "至高无上的&快乐！！！"; break;
  }
  return l;
}

}  // namespace

SpokenLine line_for(double jturn) {
  const core::Global& gl = core::g();
  // Written as !(jturn >= 0) so that NaN is caught as well as negatives before the cast to an
  // index. Position 19, one past the last row, also ends up here.
  if (!(jturn >= 0) || jturn >= static_cast<double>(kScript.size())) return random_line();
  const size_t i = static_cast<size_t>(jturn);
  const ScriptLine& row = kScript[i];
  if (!row.normal) return random_line();
  SpokenLine l;
  l.condition = row.condition;
  l.dancelv = row.dancelv;
  // Dog mode is tested first and returns, so it wins over the skeleton and solo texts.
  if (gl.dodiz_mode == 1) {
    l.text = row.dog;
    // The dog clips must be numbered in script order: position 7 plays kSndDogLine0 + 7.
    l.dogvoice = kSndDogLine0 + static_cast<double>(i);
    // Replaces the row's common pose only when given. Position 11 turns to the sad dog and
    // position 12 back to the main pose, while position 17 keeps the common kTired.
    if (row.dog_dancelv >= 0) l.dancelv = row.dog_dancelv;
    return l;
  }
  l.text = row.normal;
  // The variants replace the normal text only where the row has one. Solo is tested last and would
  // win over skeleton if a row had both.
  if (gl.zorbo_mod == 1 && set(row.skeleton)) l.text = row.skeleton;
  if (gl.tarn_solo == 1 && set(row.solo)) l.text = row.solo;
  l.voice = row.voice;
  return l;
}

const char* short_name() {
  const core::Global& gl = core::g();
  // Same precedence as in line_for: dog mode before `zorbo_mod`.
  if (gl.dodiz_mode == 1) return "维恩";
  if (gl.zorbo_mod == 1) return "古斯克";
  return "佐博";
}

std::string flavour_line(double jturn, double dancelv, bool tired) {
  static constexpr std::array<const char*, 5> kRandom = {"*天旋地转，地转天旋。", "*自由的气息在空气中迸发炸裂。", "",
                                                         "*仿佛一阵旋风。", "*闻起来像一团混沌。"};
  const core::Global& gl = core::g();
  const bool dog = gl.dodiz_mode == 1;
  const std::string name = short_name();
  // Gives 0 to 4, one for each entry of kRandom. Entry 2 is only a placeholder, as pick 2 builds
  // its text from the name.
  const int pick = static_cast<int>(eng::irandom(4));
  std::string s;
  if (pick == 1 && dog) s = "*狗狗的气息在空气中迸发炸裂。";
  else if (pick == 2) s = "*" + name + "发出常人无法理解的狂笑。";
  else if (pick == 4 && dog) s = "*闻起来像狗。";
  else s = kRandom[static_cast<size_t>(pick)];
  // From here on the last test that holds wins. At position 19 in the kTired pose the full-effort
  // line replaces the worn-out one, and `tired` overrides both.
  if (dancelv == JokerBody::kTired) s = "*" + name + "看起来精疲力尽了…？";
  // `jturn` has already moved past a single attack when this runs, so 16 means that the mixed
  // bombs come in the next phase.
  if (jturn == 16) s = "*混沌炸弹已经为你准备完毕。";
  if (jturn == 18) s = "*某种可怕的事物正在逼近！";
  if (jturn >= 19) s = "*" + name + "开始竭尽全力！";
  if (tired) s = "*" + name + "已经彻底虚脱了！";
  return s;
}

}  // namespace boss
