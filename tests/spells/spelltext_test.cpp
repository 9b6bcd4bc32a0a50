// The battle messages of every action, with the caster's and the enemy's names put in.
#include <string>

#include "battle/spells/spelltext.h"
#include "tests/spells/fixture.h"

namespace {

// Holds the only two fields spelltext can use from its caller. It reads the aimed slot from star,
// then writes back the slot it settled on and whether the action is cancelled.
struct Scope {
  double star = 0, cancelattack = 0;
};

// No monster is placed, so these messages must not depend on a target. Slot 2 is Oberin, whose
// name comes from charname[3]. A text ending in "/%" is the last one, while a bare "/" leads on to
// the second entry.
TEST_F(Spells, EveryActionHasItsMessage) {
  struct Case {
    double id;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {1, "*奥贝林施展了粗暴碎击！/%", " "},
      {2, "*奥贝林施展了治疗祷言！/%", " "},
      {4, "*奥贝林使用了粗暴碎击！/%", " "},
      {5, "*奥贝林使用了朱红碎击！/%", " "},
      {6, "*奥贝林施展了双重治疗！/%", " "},
      {95, "*奥贝林放置了TNT！/%", " "},
      {96, "*奥贝林扔了奥贝林！/%", " "},
      {97, "*奥贝林召唤了狗！/%", " "},
      {98, "*奥贝林使用了锤子！/%", " "},
      {99, "*奥贝林使用了枪！/%", " "},
      {201, "*奥贝林使用了黑暗糖果！/%", " "},
      {202, "*奥贝林使用了复活薄荷！/%", " "},
      {203, "*奥贝林使用了发光碎片！/", "*但什么也没有发生…/%"},
      {204, "*奥贝林阅读了手册！/", "*但什么也没有发生…/%"},
      {205, "*奥贝林使用了坏掉的蛋糕！/%", " "},
      {206, "*奥贝林使用了顶尖蛋糕！/%", " "},
      {207, "*奥贝林使用了旋转蛋糕！/%", " "},
      {208, "*奥贝林使用了黑暗汉堡！/%", " "},
      {209, "*奥贝林使用了坦博曲奇！/%", " "},
      {210, "*奥贝林使用了巨大沙拉！/%", " "},
      {211, "*奥贝林使用了梅花三明治！/%", " "},
      {212, "*奥贝林使用了红心甜甜圈！/%", " "},
      {213, "*奥贝林使用了方钻巧克力！/%", " "},
      {214, "*奥贝林使用了点赞三明治！/%", " "},
      {215, "*奥贝林使用了佩格油面酱！/%", " "},
      {0, "旧", " "},  // other ids leave the buffer alone
      {200, "旧", " "},
  };
  for (const Case& c : cases) {
    SetUp();
    core::Global& gl = core::g();
    // Known contents go in first, so an entry that spelltext leaves alone can be told from one it
    // wrote. Ids 0 and 200 must keep the old text.
    gl.msg.fill(" ");
    gl.msg[0] = "旧";
    Scope s;
    battle::spelltext(s, c.id, 2);
    EXPECT_EQ(gl.msg[0], c.first) << c.id;
    EXPECT_EQ(gl.msg[1], c.second) << c.id;
  }
}

// Each failure names its reason and, where the other action would work, points to it: pacify on an
// awake monster with 100 mercy suggests SPARE, and SPARE on a tired one at 40 suggests pacify.
TEST_F(Spells, PacifyAndSpareMessagesSayWhyTheyFailed) {
  struct Case {
    const char* name;
    double id;
    bool monster;
    double tired, mercy;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"pacify, tired", 3, true, 1, 0, "*奥贝林施展了安抚！/%", " "},
      {"pacify, awake", 3, true, 0, 0, "*奥贝林施展了安抚^1！&*但敌人并不\\cB疲惫\\cW…/%", " "},
      {"pacify, awake, merciful", 3, true, 0, 100,
       "*奥贝林施展了安抚^1！&*但对手并不\\cB疲惫\\cW…试试\\cY饶恕\\cW吧！/%", " "},
      {"pacify, nobody", 3, false, 0, 0, "*奥贝林施展了安抚！/%", " "},
      {"spare, merciful", 100, true, 0, 100, "*奥贝林饶恕了小丑!/%", " "},
      {"spare, not yet", 100, true, 0, 40, "*奥贝林饶恕了小丑^2！&*但它的名字还不是\\cY黄色\\cW的…/%", " "},
      {"spare, not yet but tired", 100, true, 1, 40, "*奥贝林饶恕了小丑^2！&*但它的名字还不是\\cY黄色\\cW的…/",
       "*(试着让奥贝林&*使用\\cB安抚\\cW吧！)/%"},
      {"spare, nobody", 100, false, 0, 0, "*奥贝林被饶恕了!/%", " "},
  };
  for (const Case& c : cases) {
    SetUp();
    core::Global& gl = core::g();
    gl.msg.fill(" ");
    // The monster stands in slot 1 while the aim starts at slot 0, so each row with a monster also
    // checks the move to the next live slot.
    if (c.monster) monster(1, 100);
    gl.monsterstatus[1] = c.tired;
    gl.mercymod[1] = c.mercy;
    Scope s;
    battle::spelltext(s, c.id, 2);  // aimed at the empty first slot: moved on to the second
    EXPECT_EQ(gl.msg[0], c.first) << c.name;
    EXPECT_EQ(gl.msg[1], c.second) << c.name;
    // With nobody to aim at, star ends at 3 and the action is cancelled, yet a message is still
    // written.
    EXPECT_EQ(s.star, c.monster ? 1 : 3) << c.name;
    EXPECT_EQ(s.cancelattack, c.monster ? 0 : 1) << c.name;
  }
}

}  // namespace
