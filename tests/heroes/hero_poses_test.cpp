// The hero actors' poses, hurt overlay, cast and victory, end to end in the hero test rooms.
#include <gtest/gtest.h>

#include <string>

#include "tests/heroes/hero_rooms.h"

namespace {

using heroes_test::F0;
using heroes_test::field;
using heroes_test::global;
using heroes_test::only;
using heroes_test::run_room;
using testsupport::Game;
using testsupport::Json;

TEST(HeroActor, EachHeroTakesItsOwnSizesFramesAndPictures) {
  Game g;
  auto d = run_room(g, "fx_heroes_poses_hard", "", {F0});
  const struct {
    const char* cls;
    double w, h, attack, item, defend, spell;
    const char* spell_sprite;
  } kHeroes[] = {
      {"HeroTarn", 68, 74, 6, 6, 5, 10, "spr_tarnb_act"},
      {"HeroWenda", 70, 82, 5, 5, 5, 8, "spr_wendab_spell"},
      {"HeroOberin", 52, 86, 5, 7, 6, 10, "spr_oberinb_spell"},
  };
  for (const auto& h : kHeroes) {
    SCOPED_TRACE(h.cls);
    const Json a = only(d[F0], h.cls);
    EXPECT_EQ(field(a, "mywidth").num(), h.w);
    EXPECT_EQ(field(a, "myheight").num(), h.h);
    EXPECT_EQ(field(a, "attackframes").num(), h.attack);
    EXPECT_EQ(field(a, "itemframes").num(), h.item);
    EXPECT_EQ(field(a, "defendframes").num(), h.defend);
    EXPECT_EQ(field(a, "spellframes").num(), h.spell);
    EXPECT_EQ(field(a, "actframes").num(), 7);
    EXPECT_EQ(field(a, "actreturnframes").num(), 10);
    EXPECT_EQ(field(a, "attackspeed").num(), 0.5);
    EXPECT_EQ(field(a, "spellsprite").str(), h.spell_sprite);
    EXPECT_GT(field(a, "victoryframes").num(), 0);
    EXPECT_EQ(field(a, "combatdarken").num(), 1);
  }
  // Hard mode picks the hard down pose; a downed hero shows it at frame 0.
  const Json down = only(d[F0], "HeroTarn");
  EXPECT_EQ(field(down, "defeatsprite").str(), "spr_tarnb_defeat_hard");
  EXPECT_EQ(down["sprite"].str(), "spr_tarnb_defeat_hard");
  EXPECT_EQ(down["image_index"].num(), 0);
  EXPECT_EQ(only(d[F0], "HeroWenda")["sprite"].str(), "spr_wendab_idle");
}

TEST(HeroActor, DefendGrowsToItsLastFrameActHoldsWhileAnswered) {
  Game g;
  auto d = run_room(g, "fx_heroes_poses", "", {F0, F0 + 20});
  const Json tarn = only(d[F0 + 20], "HeroTarn");
  EXPECT_EQ(tarn["sprite"].str(), "spr_tarnb_defend");
  EXPECT_EQ(field(tarn, "defendtimer").num(), 5);
  EXPECT_EQ(tarn["image_index"].num(), 5);
  // Wenda acts while the ACT is answered (myfight 3): the pose holds at frame 7.
  const Json wenda = only(d[F0 + 20], "HeroWenda");
  EXPECT_EQ(field(wenda, "state").num(), 6);
  EXPECT_EQ(wenda["sprite"].str(), "spr_wendab_act");
  EXPECT_EQ(field(wenda, "acttimer").num(), 7);
  EXPECT_EQ(only(d[F0 + 20], "HeroOberin")["sprite"].str(), "spr_oberinb_defeat");
  EXPECT_EQ(field(only(d[F0 + 20], "HeroOberin"), "defeatsprite").str(), "spr_oberinb_defeat");
}

TEST(HeroActor, ActOutsideItsPhaseRunsOnAndReturnsToIdle) {
  Game g;
  // acttimer grows by 0.5 per frame; at 10 the pose ends on its 20th frame.
  auto d = run_room(g, "fx_heroes_act", "", {F0 + 18, F0 + 19});
  EXPECT_EQ(field(only(d[F0 + 18], "HeroTarn"), "state").num(), 6);
  EXPECT_EQ(global(d[F0 + 18], "faceaction").nums()[0], 6);
  EXPECT_EQ(field(only(d[F0 + 19], "HeroTarn"), "state").num(), 0);
  EXPECT_EQ(field(only(d[F0 + 19], "HeroTarn"), "acttimer").num(), 0);
  EXPECT_EQ(global(d[F0 + 19], "faceaction").nums()[0], 0);
}

TEST(HeroActor, CastRunsFifteenFramesAfterItsPoseStarts) {
  Game g;
  auto d = run_room(g, "fx_heroes_cast", "", {F0, F0 + 14, F0 + 15});
  const Json tarn = only(d[F0 + 14], "HeroTarn");
  EXPECT_EQ(field(tarn, "state").num(), 2);
  EXPECT_EQ(field(tarn, "itemed").num(), 1);
  EXPECT_EQ(field(tarn, "attacktimer").num(), 7.5);
  EXPECT_EQ(tarn["sprite"].str(), "spr_tarnb_act");  // Tarn casts in his act pose
  const Json wenda = only(d[F0 + 14], "HeroWenda");
  EXPECT_EQ(wenda["sprite"].str(), "spr_wendab_item");
  EXPECT_EQ(wenda["image_index"].num(), 5);  // held at itemframes
  for (const char* cls : {"HeroTarn", "HeroWenda"}) {
    const Json a = only(d[F0 + 15], cls);
    EXPECT_EQ(field(a, "state").num(), 0) << cls;
    EXPECT_EQ(field(a, "attacktimer").num(), 0) << cls;
  }
}

TEST(HeroActor, CastWithNoMonsterLeftRestartsItsPose) {
  Game g;
  auto d = run_room(g, "fx_heroes_cast_empty", "", {F0 + 5, F0 + 15});
  const Json tarn = only(d[F0 + 5], "HeroTarn");
  EXPECT_EQ(field(tarn, "attacktimer").num(), 0.5);
  EXPECT_LT(tarn["image_index"].num(), 1);  // always its first frame
  EXPECT_EQ(field(only(d[F0 + 15], "HeroTarn"), "state").num(), 0);
}

TEST(HeroActor, HurtOverlayLastsSeventeenFramesAndShowsTheHurtHead) {
  Game g;
  auto d = run_room(g, "fx_heroes_hurt", "", {F0, F0 + 15, F0 + 16});
  // A hero with no command shows the hurt head while hurt; a defending one keeps its 4, and a
  // hero with another command keeps it.
  EXPECT_EQ(global(d[F0], "faceaction").nums(), (std::vector<double>{5, 4, 1}));
  EXPECT_EQ(field(only(d[F0 + 15], "HeroTarn"), "hurt").num(), 1);
  EXPECT_EQ(field(only(d[F0 + 15], "HeroTarn"), "hurtindex").num(), 2);
  for (const char* cls : {"HeroTarn", "HeroWenda", "HeroOberin"})
    EXPECT_EQ(field(only(d[F0 + 16], cls), "hurt").num(), 0) << cls;
  EXPECT_EQ(global(d[F0 + 16], "faceaction").nums(), (std::vector<double>{0, 4, 1}));
}

TEST(HeroActor, TheDimmerDarkensEveryHeroButTheTargetedOne) {
  Game g;
  auto d = run_room(g, "fx_heroes_target", "", {F0, F0 + 30});
  // The dimmer stands behind the heroes and so draws first: they darken from its first frame.
  EXPECT_EQ(field(only(d[F0], "HeroTarn"), "darkentimer").num(), 1);
  for (const char* cls : {"HeroTarn", "HeroOberin"}) {
    EXPECT_EQ(field(only(d[F0 + 30], cls), "darkify").num(), 1) << cls;
    EXPECT_EQ(field(only(d[F0 + 30], cls), "darkentimer").num(), 15) << cls;  // half dark at most
  }
  EXPECT_EQ(field(only(d[F0 + 30], "HeroWenda"), "darkify").num(), 1);
  EXPECT_EQ(field(only(d[F0 + 30], "HeroWenda"), "darkentimer").num(), 0);
}

TEST(HeroActor, VictoryPosePlaysOnceThenStands) {
  Game g;
  auto d = run_room(g, "fx_heroes_victory", "", {F0, F0 + 30});
  const Json first = only(d[F0], "HeroTarn");
  EXPECT_EQ(first["sprite"].str(), "spr_tarnb_victory");
  EXPECT_NEAR(field(first, "victoryanim").num(), 0.334, 1e-9);
  const Json later = only(d[F0 + 30], "HeroTarn");
  EXPECT_EQ(later["sprite"].str(), "spr_tarnb_idle");
  EXPECT_EQ(later["image_index"].num(), 0);
}

}  // namespace
