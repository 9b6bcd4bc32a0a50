// The fun-mode powers hand their blow to an animation class looked up by name, when one is
// registered; it receives the target and the damage and deals it itself.
#include "battle/spells/spell_anim.h"
#include "battle/spells/spell_battle.h"
#include "tests/spells/fixture.h"

namespace {

// Stands in for the throw animation of a later power; it deals nothing.
class OberinYeetAnim : public battle::SpellAnim {
  ENG_CLASS(OberinYeetAnim, battle::SpellAnim)
};
// Stands in for the dog, which is placed under its target.
class DogSpellAnim : public battle::SpellAnim {
  ENG_CLASS(DogSpellAnim, battle::SpellAnim)
};

TEST_F(Spells, ARegisteredPowerAnimationCarriesTheBlow) {
  eng::rt().register_class<OberinYeetAnim>();
  eng::rt().register_class<DogSpellAnim>();
  core::Global& gl = core::g();
  SpellTarget* m = monster(0, 1000);
  battle::spell_battle(*actor(2), 96, 2);
  auto* yeet = first<OberinYeetAnim>();
  ASSERT_TRUE(yeet);
  EXPECT_EQ(gl.monsterhp[0], 1000) << "the animation deals it when its blow lands";
  EXPECT_GE(yeet->damage, 110);
  EXPECT_LE(yeet->damage, 160);
  EXPECT_EQ(yeet->star, 0);
  EXPECT_EQ(yeet->caster, 2);
  EXPECT_EQ(yeet->target, m->id);
  EXPECT_EQ(yeet->x, 0);
  battle::spell_battle(*actor(2), 97, 2);
  auto* dog = first<DogSpellAnim>();
  ASSERT_TRUE(dog);
  EXPECT_EQ(dog->y, m->y + 25);
}

}  // namespace
