// The choice boxes' hand-off with no dialogue box, in the process's own runtime: two boxes of a
// class at once, which no message makes.
#include <gtest/gtest.h>

#include "core/dialogue/choicers.h"
#include "core/dialogue/dialoguer.h"
#include "core/dialogue/face.h"
#include "core/globals.h"
#include "core/text/writer.h"
#include "engine/runtime.h"

namespace {

class ChoiceHandOff : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    eng::Runtime& r = eng::rt();
    // The process has one runtime for all its tests, so a runtime that already has a room counts
    // as set up. The room and the classes are added, and the runtime started, just once.
    if (r.room_count() > 0) return;
    eng::RoomDef d;
    d.name = "fx_plain";
    r.add_room(d);
    r.register_class<text::Writer>();
    r.register_class<dialogue::Dialoguer>();
    r.register_class<dialogue::Face>();
    r.register_class<dialogue::ChoicerOld>();
    r.register_class<dialogue::ChoicerNeo>();
    r.start();
  }
  void SetUp() override {
    eng::rt().destroy_all(eng::Instance::static_class());
    core::reset_globals();
  }
  void TearDown() override { eng::rt().destroy_all(eng::Instance::static_class()); }
};

// Marks the box as answered and lets alarm 0, set to 1, run out in the single frame that follows.
// The box may be gone on return, and so may others of its class, so callers take the ids first and
// look the boxes up by id afterwards.
template <class Box>
void answered_then_one_frame(Box& answered) {
  answered.choiced = 1;
  answered.alarm[0] = 1;
  eng::rt().run_frame();
}

TEST_F(ChoiceHandOff, WithoutADialogueBoxOnlyTheAnsweredBoxEnds) {
  eng::Runtime& rt = eng::rt();
  // Away from the start value 0, so that a step on and a fall back to the start would both show.
  core::g().msc = 375;
  auto* a = rt.create<dialogue::ChoicerNeo>(0, 0);
  auto* b = rt.create<dialogue::ChoicerNeo>(0, 0);
  const eng::Id ida = a->id, idb = b->id;
  answered_then_one_frame(*a);
  EXPECT_FALSE(rt.find(ida));
  EXPECT_TRUE(rt.find(idb)) << "the other box of its class stays";
  EXPECT_EQ(core::g().msc, 375) << "nothing goes on";

  auto* c = rt.create<dialogue::ChoicerOld>(0, 0);
  auto* e = rt.create<dialogue::ChoicerOld>(0, 0);
  const eng::Id idc = c->id, ide = e->id;
  answered_then_one_frame(*c);
  EXPECT_FALSE(rt.find(idc));
  EXPECT_TRUE(rt.find(ide));
  EXPECT_TRUE(rt.find(idb)) << "nor does it touch the other class";
}

TEST_F(ChoiceHandOff, WithADialogueBoxEveryBoxOfTheClassEnds) {
  eng::Runtime& rt = eng::rt();
  rt.create<dialogue::Dialoguer>(0, 0);
  rt.run_frame();  // the box makes its writer
  auto* a = rt.create<dialogue::ChoicerNeo>(0, 0);
  const eng::Id idb = rt.create<dialogue::ChoicerNeo>(0, 0)->id;
  const eng::Id ido = rt.create<dialogue::ChoicerOld>(0, 0)->id;
  // Read after the writer's frame, so the check at the end measures the answer alone: two boxes of
  // the class end, yet msc goes up by one, not two.
  const double msc = core::g().msc;
  answered_then_one_frame(*a);
  EXPECT_EQ(rt.count<dialogue::ChoicerNeo>(), 0);
  EXPECT_FALSE(rt.find(idb));
  EXPECT_TRUE(rt.find(ido));
  EXPECT_EQ(core::g().msc, msc + 1);
}

}  // namespace
