// The conversation table and the message builders, called directly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dialogue/conversations.h"
#include "core/globals.h"

using core::g;

namespace {

// Blanks every message slot before a test, so a slot still holding " " was not written. Tests ask
// slots() for one more entry than they expect to be filled, which also checks where the text
// stops.
class Conversation : public ::testing::Test {
 protected:
  void SetUp() override {
    core::reset_globals();
    for (auto& m : g().msg) m.assign(1, ' ');  // assign(): GCC 12 warns falsely on = " "
  }
  static std::vector<std::string> slots(size_t n) { return {g().msg.begin(), g().msg.begin() + long(n)}; }
};

TEST_F(Conversation, ThePhoneCallAndItsChoice) {
  // All four labels start out filled, so the expected " " in the last one shows that the call
  // clears the label it does not use.
  g().choicemsg = {"Yes", "No", "Maybe", "Don't know"};
  dialogue::text(375);
  EXPECT_EQ(slots(6), (std::vector<std::string>{"*(铃铃^1，铃铃…)/", "*你好。/", "*你已拨打智障婴儿热线。/",
                                                "*请按1表示智障^1，2表示婴儿^1，&*或3表示智障婴儿。/", "\\C3 ", " "}));
  EXPECT_EQ((std::vector<std::string>(g().choicemsg.begin(), g().choicemsg.end())),
            (std::vector<std::string>{"#1", "#2", "3", " "}));
  EXPECT_EQ(g().flag[7243], 0) << "the call itself records nothing";
}

// Choices 0 and 1 have their own wording, and the other values tried, -1 and 3, are treated like
// 2. The choice decides the first line, the echo in slot 7 and the flag.
TEST_F(Conversation, TheAnswerIsRecordedAndEchoed) {
  struct Case {
    double choice, flag;
    const char* heard;
    const char* echo;
  } cases[] = {
      {0, 0, "*啊^1，你是个智障？/", "*即使有时会让你觉得自己像个智障。/"},
      {1, 1, "*啊^1，你是个婴儿？/", "*即使有时会让你觉得自己像个婴儿。/"},
      {2, 2, "*啊^1，你是个智障婴儿？/", "*即使有时会让你觉得自己像个智障婴儿。/"},
      {-1, 2, "*啊^1，你是个智障婴儿？/", "*即使有时会让你觉得自己像个智障婴儿。/"},  // no answer
      {3, 2, "*啊^1，你是个智障婴儿？/", "*即使有时会让你觉得自己像个智障婴儿。/"},
  };
  for (const Case& c : cases) {
    SetUp();
    g().choice = c.choice;
    dialogue::text(376);
    EXPECT_EQ(g().flag[7243], c.flag) << c.choice;
    EXPECT_EQ(slots(13), (std::vector<std::string>{
                             c.heard, "*噢…/", "*…/", "*好吧^3，如果这能让你感觉好一点…/", "*就让我这么说吧…/",
                             "*生活有时会很艰难^3，你懂吗？/", "*所以^2，走捷径没什么丢脸的。/", c.echo, "*…/",
                             "*还有^2，说实话^3,我也一样。/", "*让我们尽力吧^3，行吗？/", "*(嘀…)/%", " "}))
        << c.choice;
  }
}

TEST_F(Conversation, OtherIdsLeaveTheBufferAlone) {
  g().msg[0] = "*还在这里/%";
  g().choicemsg[0] = "是";
  // 375.5 lies between two real ids and must match neither, so an id may not be rounded or
  // truncated before it is compared.
  for (double id : {0.0, -1.0, 374.0, 375.5, 377.0, 1e9}) {
    dialogue::text(id);
    EXPECT_EQ(g().msg[0], "*还在这里/%") << id;
    EXPECT_EQ(g().choicemsg[0], "是") << id;
    EXPECT_EQ(g().flag[7243], 0) << id;
  }
}

// The first argument is the message slot and the second the number after \E, so wenface(4, 9)
// writes \E9 into slot 4. The slots between stay blank.
TEST_F(Conversation, FaceHeaders) {
  dialogue::obeface(2, 1);
  dialogue::wenface(4, 9);
  dialogue::noface(6);
  dialogue::obeface(0, 0);
  EXPECT_EQ(g().msg[0], "\\TX \\F0 \\E0 \\FR \\TR %");
  EXPECT_EQ(g().msg[2], "\\TX \\F0 \\E1 \\FR \\TR %");
  EXPECT_EQ(g().msg[4], "\\TX \\F0 \\E9 \\FS \\TS %");
  EXPECT_EQ(g().msg[6], "\\TX \\F0 \\T0 %");
  EXPECT_EQ(g().msg[1], " ");
  // Slots outside the buffer are not written.
  for (double n : {-1.0, 100.0, 1e18}) {
    dialogue::obeface(n, 1);
    dialogue::noface(n);
  }
  EXPECT_EQ(g().msg[99], " ");
}

}  // namespace
