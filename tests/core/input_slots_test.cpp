/*
 * Feeds core::poll_slots fake devices and checks the pressed, held and released values it leaves
 * in the globals, and the queries that read them. Each frame() is one poll of whatever dev holds
 * at that moment, so a test makes a press or release by changing dev between two calls. The later
 * tests leave polling aside and check the stick threshold, the key names and the single TimeKeeper
 * through state shared by the whole process.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/controls.h"
#include "core/globals.h"
#include "core/input_slots.h"
#include "engine/input.h"

namespace {

// Fake devices: the keys, buttons and stick directions held this frame.
struct Devices {
  std::set<int> keys, buttons, stick;
  bool pad_active = true;
  // The lambdas capture this and look at the live sets, while pad_active is copied at the call.
  // The result must therefore not outlive the Devices object.
  core::SlotSources sources() const {
    core::SlotSources s;
    s.key_held = [this](int vk) { return keys.count(vk) > 0; };
    s.button_held = [this](int b) { return buttons.count(b) > 0; };
    s.stick = [this](int d) { return stick.count(d) > 0; };
    s.pad_active = pad_active;
    return s;
  }
};

class SlotPolling : public ::testing::Test {
 protected:
  // Loops in the tests also call this to forget the slots held in the previous case. It does not
  // clear dev, so those loops assign the whole set anew.
  void SetUp() override {
    core::reset_globals();
    gl().input_k = core::kDefaultKeys;
    gl().input_g = core::kDefaultButtons;
  }
  static core::Global& gl() { return core::g(); }
  void frame() { core::poll_slots(gl(), dev.sources()); }
  Devices dev;
};

TEST_F(SlotPolling, HeldKeyPressesOnceAndReleasesOnce) {
  dev.keys = {90};
  frame();
  EXPECT_EQ(core::button1_p(), 1);
  EXPECT_EQ(gl().input_held[4], 1);
  for (int i = 0; i < 5; ++i) {
    frame();
    EXPECT_EQ(core::button1_p(), 0);
    EXPECT_EQ(gl().input_held[4], 1);
    EXPECT_EQ(gl().input_released[4], 0);
  }
  dev.keys.clear();
  frame();
  EXPECT_EQ(gl().input_released[4], 1);
  EXPECT_EQ(gl().input_held[4], 0);
  frame();
  EXPECT_EQ(gl().input_released[4], 0);
}

TEST_F(SlotPolling, ConfirmKeysAreSeparateSlots) {
  dev.keys = {90, 13};  // Z and Enter in one frame: one confirm press
  frame();
  EXPECT_EQ(core::button1_p(), 1);
  dev.keys = {90};
  frame();
  // Slot 4 was already held in the frame before, so only slot 7 has a fresh press, and button1_p
  // reports 1 from either slot.
  dev.keys = {90, 13};  // Enter while Z is held: a second press
  frame();
  EXPECT_EQ(gl().input_pressed[4], 0);
  EXPECT_EQ(gl().input_pressed[7], 1);
  EXPECT_EQ(core::button1_p(), 1);
}

TEST_F(SlotPolling, QueriesReadTheirSlots) {
  struct Q {
    int (*query)();
    int slot_a, slot_b;
  };
  const Q queries[] = {{core::button1_p, 4, 7}, {core::button2_p, 5, 8}, {core::button3_p, 6, 9},
                       {core::button2_h, 5, 8}, {core::button3_h, 6, 9}, {core::down_p, 0, 0},
                       {core::right_p, 1, 1},   {core::up_p, 2, 2},      {core::left_p, 3, 3},
                       {core::down_h, 0, 0},    {core::right_h, 1, 1},   {core::up_h, 2, 2},
                       {core::left_h, 3, 3}};
  // Tries each query against each slot, so a query reading a wrong slot fails too. One frame after
  // a reset, a held key is both pressed and held, which lets the _p and _h queries share one
  // expectation.
  for (const Q& q : queries)
    for (int slot = 0; slot < core::kSlots; ++slot) {
      SetUp();
      dev.keys = {static_cast<int>(core::kDefaultKeys[slot])};
      frame();
      EXPECT_EQ(q.query(), slot == q.slot_a || slot == q.slot_b ? 1 : 0) << "slot " << slot;
    }
}

TEST_F(SlotPolling, PadButtonsAndStickCountOnlyWhileThePadIsActive) {
  dev.buttons = {13};  // B: confirm
  dev.stick = {0, 1};  // lower right: down and right
  frame();
  EXPECT_EQ(gl().input_held[4], 1);
  EXPECT_EQ(gl().input_held[0], 1);
  EXPECT_EQ(gl().input_held[1], 1);
  EXPECT_EQ(gl().input_held[2] + gl().input_held[3], 0);
  // Buttons and stick stay held in the fakes; only the active flag changes, and that alone must
  // empty the slots.
  dev.pad_active = false;
  frame();
  EXPECT_EQ(gl().input_held[4] + gl().input_held[0] + gl().input_held[1], 0);
}

TEST_F(SlotPolling, StickMovesOnlyTheDirectionSlots) {
  for (int slot = 0; slot < core::kSlots; ++slot) {
    SetUp();
    // The fake stick answers for slots 4 and up as well, so those rows fail if polling ever asks
    // it about a button slot.
    dev.stick = {slot};
    frame();
    for (int s = 0; s < core::kSlots; ++s) EXPECT_EQ(gl().input_held[s], s == slot && slot < 4 ? 1 : 0);
  }
}

TEST_F(SlotPolling, UnboundAndOddBindingsMatchNothing) {
  gl().input_k[7] = -1;
  gl().input_g[7] = 999;
  // 1e300 does not fit an int, and converting it would be undefined behaviour, so a binding's
  // range has to be checked before the conversion.
  gl().input_k[8] = 1e300;
  gl().input_g[8] = -1e300;
  gl().input_k[9] = 256;
  gl().input_g[9] = 41;
  for (int k = 0; k < 256; ++k) dev.keys.insert(k);
  // Button 41 is held here, so slot 9 stays empty only if polling itself rejects that number.
  for (int b = 0; b < 64; ++b) dev.buttons.insert(b);
  frame();
  for (int s = 7; s <= 9; ++s) EXPECT_EQ(gl().input_held[s], 0) << s;
  EXPECT_EQ(gl().input_held[4], 1);
}

// The threshold is inclusive: 0.4 counts and 0.39 does not. Down is a negative v, so (0.5, -0.5)
// gives down and right together.
TEST(GamepadAxisCheck, DirectionsAndTheThresholdItself) {
  struct Case {
    double h, v;  // left stick, upward positive
    int down, right, up, left;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0},      {0.4, 0, 0, 1, 0, 0}, {0.39, 0, 0, 0, 0, 0},
      {-0.4, 0, 0, 0, 0, 1},   {0, 0.4, 0, 0, 1, 0}, {0, -0.4, 1, 0, 0, 0},
      {0.5, -0.5, 1, 1, 0, 0}, {-1, 1, 0, 0, 1, 1},  {0, -0.399, 0, 0, 0, 0},
  };
  eng::input_set_pad_connected(0, true);
  for (const Case& c : cases) {
    eng::input_set_pad_axis(0, 0, c.h);
    eng::input_set_pad_axis(0, 1, c.v);
    eng::input_begin_frame();
    const int want[4] = {c.down, c.right, c.up, c.left};
    for (int dir = 0; dir < 4; ++dir)
      EXPECT_EQ(core::gamepad_axis_check(0.4, 0, dir), want[dir]) << c.h << ", " << c.v << " dir " << dir;
    EXPECT_EQ(core::gamepad_axis_check(0.4, 1, 0) + core::gamepad_axis_check(0.4, 0, 4), 0);  // no pad 1, no slot 4
  }
  // The pad state belongs to the engine, not to this test, so it is put back for whatever runs
  // next.
  eng::input_set_pad_connected(0, false);
  eng::input_begin_frame();
}

TEST(KeyNames, TableHoldsEveryNamedCode) {
  core::reset_globals();
  core::ascii_input_names();
  const auto& n = core::g().asc_def;
  // The total catches a stray extra name that the spot checks below would miss.
  int count = 0;
  for (const auto& s : n) count += !s.empty();
  EXPECT_EQ(count, 104);
  struct Name {
    int code;
    const char* text;
  };
  const Name names[] = {{8, "退格"},         {12, "小键盘 5 (nmlk off)"},
                        {37, "左"},          {48, "0"},
                        {57, "9"},           {65, "A"},
                        {90, "Z"},           {96, "小键盘 0"},
                        {105, "小键盘 9"},   {112, "F1"},
                        {123, "F12"},        {161, "Shift (右))"},
                        {163, "Ctrl (右))"}, {165, "Alt (右)"},
                        {220, "\\"},         {222, "'"}};
  for (const Name& x : names) EXPECT_EQ(n[x.code], x.text) << x.code;
  for (int code : {0, 7, 10, 47, 58, 92, 108, 124, 146, 166, 185, 193, 223, 255}) EXPECT_EQ(n[code], "") << code;
}

}  // namespace

#include "core/timekeeper.h"
#include "engine/runtime.h"

namespace {

TEST(TimeKeeperCreation, ASecondOneDestroysItselfAndTheFirstLivesOn) {
  eng::Runtime& r = eng::rt();
  r.register_class<core::TimeKeeper>();
  auto* first = r.create<core::TimeKeeper>(0, 0);
  eng::Id id = first->id;
  // The returned pointer is dropped because this instance destroys itself; the survivor is looked
  // up by id.
  r.create<core::TimeKeeper>(0, 0);
  EXPECT_EQ(r.count<core::TimeKeeper>(), 1);
  ASSERT_NE(r.find_as<core::TimeKeeper>(id), nullptr);
  EXPECT_TRUE(r.find_as<core::TimeKeeper>(id)->persistent);
  r.destroy_all<core::TimeKeeper>();
}

}  // namespace
