// The controls page end to end: rebinding over a table of presses, the second slots, the
// saved file, the reset to the built-in keys, a file that cannot be written, a hostile file,
// and a player who moved confirm elsewhere.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/party_menu/menu_run.h"

using namespace menu;

namespace {
// CONFIG, then the controls row.
void open_controls(Script& s) { s.tap("Left Left Z Down Z"); }
// Several keys going down in one frame.
std::string together(long t, const std::vector<std::string>& keys) {
  // All lines carry the same frame. Script::tap cannot do this, as it moves the script's clock on
  // after a key.
  std::string out;
  for (const auto& k : keys) out += std::to_string(t) + " tap " + k + "\n";
  return out;
}
}  // namespace

TEST(ControlsPage, RebindingSwapsWithTheSlotThatHadTheKeyAndTheSecondSlotsFollow) {
  struct Case {
    // The row on the page is also the index of the main slot in input_k, 0 to 6.
    int row;
    std::vector<std::string> keys;
    // Slots 7, 8 and 9 are the second keys of confirm, cancel and menu (slots 4, 5 and 6); -1 is
    // an unbound slot.
    std::vector<double> input_k;  // all ten slots afterwards
    const char* what;
  };
  // Each case starts from 40, 39, 38, 37, 90, 88, 67, 13, 16, 17. Two main slots swap: X (88) on
  // slot 4 sends its old 90 to slot 5. A second slot only loses its key: Return (13) on slot 0
  // leaves -1 in slot 7, and the old 40 is in no slot.
  const Case cases[] = {
      {4, {"X"}, {40, 39, 38, 37, 88, 90, 67, 13, 16, 17}, "confirm takes cancel's X, cancel gets Z"},
      {0, {"Return"}, {13, 39, 38, 37, 90, 88, 67, -1, 16, 17}, "Enter on a main slot unbinds the second confirm"},
      {5, {"Left Shift"}, {40, 39, 38, 37, 90, 16, 67, 13, -1, 17}, "Shift on cancel unbinds the second cancel"},
      {6, {"Left Ctrl"}, {40, 39, 38, 37, 90, 88, 17, 13, 16, -1}, "Ctrl on menu unbinds the second menu"},
      {0, {"Escape"}, {40, 39, 38, 37, 90, 88, 67, 13, 16, 17}, "Escape cancels"},
      {0, {"A", "Escape"}, {40, 39, 38, 37, 90, 88, 67, 13, 16, 17}, "Escape wins over a key in the same frame"},
      {0, {"A", "Left"}, {37, 39, 38, 40, 90, 88, 67, 13, 16, 17}, "the arrows are tested after the letters"},
      {1, {";"}, {40, 186, 38, 37, 90, 88, 67, 13, 16, 17}, "the semicolon key"},
      {1, {"F5"}, {40, 39, 38, 37, 90, 88, 67, 13, 16, 17}, "a key the page does not take: still waiting"},
  };
  for (const Case& c : cases) {
    Game g;
    Script s;
    open_controls(s);
    for (int i = 0; i < c.row; ++i) s.tap("Down");
    const long wait = s.tap("Z");
    // The first free frame after the Z that starts the wait. The keys are added by hand at this
    // frame because some cases need two of them at once.
    const long press = s.now();
    s.wait(kGap);
    g.keys(flow::fast_keys() + s.text() + together(press, c.keys));
    std::vector<std::string> args = {"--frames", std::to_string(press + 2), "--seed", "7"};
    // One look while the row waits and one on the very frame of the press, by which the binding
    // must already have changed.
    Game::add_state_at(args, {wait + 1, press}, g);
    auto r = g.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    auto waiting = controller(g.state_at(wait + 1));
    EXPECT_EQ(waiting["control_select_con"].num(), 1) << c.what;
    const Json st = g.state_at(press);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(at(st, "input_k", i), c.input_k[i]) << c.what << ", slot " << i;
    // The case whose key is ignored is recognised by the words "still waiting" in its description,
    // so rewording that text changes what is expected here.
    const bool ignored = std::string(c.what).find("still waiting") != std::string::npos;
    EXPECT_EQ(controller(st)["control_select_con"].num(), ignored ? 1 : 0) << c.what;
  }
}

TEST(ControlsPage, APadButtonSwapsWithTheSlotThatHadIt) {
  Game g;
  Script s;
  open_controls(s);
  s.tap("Z");  // the down row waits
  const long press = s.now();
  // The pad is connected on frame 1, long before the page opens, so that its button can be read
  // when the row waits.
  g.keys("1 pad connect\n" + flow::fast_keys() + s.text() + std::to_string(press) + " pad tap b\n");
  std::vector<std::string> args = {"--frames", std::to_string(press + 2), "--seed", "7"};
  Game::add_state_at(args, {press}, g);
  auto r = g.run(args);
  ASSERT_EQ(r.status, 0) << r.err;
  const Json st = g.state_at(press);
  const double b = at(st, "input_g", 0);
  EXPECT_NE(b, 1) << "down no longer has its old button";
  double holders = 0;
  // Button 1 was down's own. Counting its holders over the seven main slots catches both a lost
  // button (0) and a duplicated one (2).
  for (size_t i = 0; i < 7; ++i) holders += at(st, "input_g", i) == 1 ? 1 : 0;
  EXPECT_EQ(holders, 1) << "the slot that had the new button took down's old one";
  EXPECT_EQ(at(st, "input_k", 0), 40) << "keys are untouched";
}

TEST(ControlsPage, DoneWritesEveryBindingAndResetBringsBackTheBuiltInKeys) {
  Game g;
  Script s;
  open_controls(s);
  s.tap("Down Z");
  s.tap("A");  // right -> A
  // The cursor is still on row 1 after the binding; seven steps lead to row 8, the row that saves
  // and leaves. The reset is row 7, just above it.
  s.tap("Down Down Down Down Down Down Down");
  const long saved = s.tap("Z");  // 完成
  // The page opens with its cursor on row 0 again, so one Down is enough to reach the right row.
  s.tap("Z Down Z");              // back into the page, the right row waits
  s.tap("B");                     // right -> B, not saved
  s.tap("Down Down Down Down Down Down");
  const long reset = s.tap("Z");  // 恢复默认设置
  // Two gaps before the reset the cursor is still moving down: B is bound by then and the reset
  // has not happened.
  auto r = play(g, s, {saved, reset - 2 * kGap, reset, reset + 3});
  EXPECT_EQ(num(r[saved], "submenu"), 30);
  const std::string file = g.read("controls.ini");  // as saved: the reset writes nothing
  // Both sections use the slot numbers as names, so they are searched apart; otherwise a line of
  // one could satisfy a check meant for the other.
  const size_t split = file.find("[GAMEPAD_CONTROLS]");
  ASSERT_NE(split, std::string::npos) << file;
  const std::string keys = file.substr(0, split), pad = file.substr(split);
  EXPECT_NE(keys.find("[KEYBOARD_CONTROLS]"), std::string::npos);
  // Slot 1 must be 65, the A that was saved, although B was bound and the keys were reset
  // afterwards.
  for (const char* line : {"0=\"40", "1=\"65", "4=\"90", "7=\"13", "9=\"17"})
    EXPECT_NE(keys.find(line), std::string::npos) << line << " in\n" << file;
  for (const char* line : {"0=\"1", "4=\"13", "9=\"999"})
    EXPECT_NE(pad.find(line), std::string::npos) << line << " in\n" << file;
  EXPECT_EQ(at(r[reset - 2 * kGap], "input_k", 1), 66) << "B before the reset";
  // The right slot tells the three sources apart: 39 is built in, 65 is in the file and 66 was
  // bound last.
  const double builtin_k[] = {40, 39, 38, 37, 90, 88, 67, 13, 16, 17};
  const double builtin_g[] = {1, 3, 0, 2, 13, 12, 15, 999, 999, 999};
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(at(r[reset], "input_k", i), builtin_k[i]) << "the built-in key, not the saved one, slot " << i;
    EXPECT_EQ(at(r[reset], "input_g", i), builtin_g[i]) << "slot " << i;
  }
  // The flash starts at 10 on the frame of the reset and loses one a frame, so three frames later
  // it is 7.
  EXPECT_EQ(controller(r[reset])["control_flash_timer"].num(), 10);
  EXPECT_EQ(controller(r[reset + 3])["control_flash_timer"].num(), 7);
}

TEST(ControlsPage, DoneSaysSoWhenTheFileCannotBeWrittenAndStillLeaves) {
  Game g;
  // A directory that bears the file's name cannot be opened for writing, whatever rights the user
  // has.
  std::filesystem::create_directory(g.path("controls.ini"));  // fails even for root
  Script s;
  open_controls(s);
  s.tap("Down Z");
  s.tap("A");  // right -> A
  s.tap("Down Down Down Down Down Down Down");
  const long done = s.tap("Z");
  g.keys(flow::fast_keys() + s.text());
  auto r = g.run(flow::frames_args(done + 2, {done}, g));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("could not write controls.ini"), std::string::npos) << r.err;
  const Json st = g.state_at(done);
  EXPECT_EQ(num(st, "submenu"), 30) << "back on the settings list";
  EXPECT_EQ(at(st, "input_k", 1), 65) << "the new binding holds for the run";
}

TEST(ControlsPage, AHostileFileIsShownWithoutACrash) {
  Game g;
  g.write("controls.ini",
          "[KEYBOARD_CONTROLS]\n1=-5\n2=1e300\n5=3.5\n6=abc\n8=nan\n9=255\n"
          "[GAMEPAD_CONTROLS]\n0=-1\n1=1e20\n");
  Script s;
  open_controls(s);
  // The frame after the Z below, so the picture is taken with the strange bindings loaded and the
  // down row waiting. Only the existence of the picture is checked.
  const long shown = s.now() + 1;
  s.tap("Z");
  const long bound = s.tap("Q");  // rebinding next to strange codes still works
  g.keys(flow::fast_keys() + s.text());
  std::vector<std::string> args = {"--frames", std::to_string(bound + 2),
                                   "--seed",   "7",
                                   "--shot",   std::to_string(shown) + ":" + g.path("controls.png")};
  Game::add_state_at(args, {bound}, g);
  auto r = g.run(args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(g.exists("controls.png"));
  // 81 is the key code of Q.
  EXPECT_EQ(at(g.state_at(bound), "input_k", 0), 81);
}

TEST(ControlsPage, APlayerWhoMovesConfirmToAnotherKeyReachesEveryPageAndStartsTheFight) {
  Game g;
  Script s;
  open_controls(s);
  s.tap("Down Down Down Down Z");
  // A was in no slot, so nothing is swapped: Z is simply free afterwards and X still cancels.
  s.tap("A");                      // confirm is A now
  s.tap("Down Down Down Down A");  // 完成, with the new key
  const long list = s.now() - kGap;
  s.tap("X");
  std::vector<long> opened;
  // The empty first move opens the page under the cursor, which is CONFIG again. Each later step
  // goes one to the right, and the X at the end of a round closes the page so that the next move
  // reaches the top row.
  for (const char* move : {"", "Right", "Right", "Right", "Right"}) {
    s.tap(move);
    opened.push_back(s.tap("A"));
    s.tap("X");
  }
  // Backspace is not among the ten built-in keys, so moving confirm does not affect it. It is
  // pressed after the last page was closed.
  const long fight = s.tap("Backspace");
  std::vector<long> frames = opened;
  frames.push_back(list);
  frames.push_back(fight);
  auto r = play(g, s, frames);
  EXPECT_EQ(num(r[list], "submenu"), 30) << "saved and back on the list";
  // The numbers are the menuno of each page; the step from 6 to 1 is the cursor wrapping round at
  // the right end.
  const double pages[] = {5, 6, 1, 2, 4};  // from CONFIG, where the cursor was left
  for (size_t i = 0; i < opened.size(); ++i) EXPECT_EQ(num(r[opened[i]], "menuno"), pages[i]) << i;
  EXPECT_EQ(flow::instance(r[fight], "SetupRoom")["fields"]["done"].num(), 2);
}
