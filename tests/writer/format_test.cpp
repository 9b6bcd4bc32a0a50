// The formatting pass: automatic breaks by counted cells, the hanging indent and alignment.
#include <gtest/gtest.h>

#include <string>

#include "core/text/format.h"
#include "core/text/utf8.h"

using text::format_message;
using text::FormatState;
using text::utf8_decode;
using text::utf8_encode;

namespace {

// Repeats s byte for byte, so s may be a multi-byte character: rep("你", 34) is 102 bytes but 34
// characters.
std::string rep(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// One row of input and expectation. `charline` is the number of cells a line may hold, and
// `longest` is the expected width in cells of the widest finished line, counting an inserted
// indent but no codes or closing marks.
struct FormatCase {
  const char* what;
  std::string in;
  double charline;
  std::string out;
  double longest;
};

}  // namespace

TEST(FormatPass, BreaksLinesAtTheCountedCells) {
  // The break goes to the last usable space, or before the first cell that does not fit. In "aa bb
  // " + 24 c + " dddd" the last word would end at cell 35, so the space after cell 30 turns into
  // "&". That space no longer counts, hence a longest line of 30, not 31.
  const FormatCase cases[] = {
      {"no spaces: a hard break after 33 cells", rep("a", 40), 33, rep("a", 33) + "&" + rep("a", 7), 33},
      {"with a face the line holds 26", rep("a", 30), 26, rep("a", 26) + "&" + rep("a", 4), 26},
      {"exactly 33 cells need no break", rep("a", 33), 33, rep("a", 33), 33},
      {"Chinese characters are one cell each", rep("你", 34), 33, rep("你", 33) + "&" + "你", 33},
      {"codes, pauses, waits and closes take no cell",
       "\\cR" + rep("a", 10) + "^3" + rep("a", 10) + "\\E1" + rep("a", 13) + "b/%", 33,
       "\\cR" + rep("a", 10) + "^3" + rep("a", 10) + "\\E1" + rep("a", 13) + "&b/%", 33},
      {"a bar is a cell", rep("|", 2) + rep("a", 32), 33, "||" + rep("a", 31) + "&a", 33},
      {"the last space of the line becomes the break", rep("a", 30) + " " + rep("b", 8) + "/", 33,
       rep("a", 30) + "&" + rep("b", 8) + "/", 30},
      {"the later of two spaces wins", "aa bb " + rep("c", 24) + " dddd", 33, "aa bb " + rep("c", 24) + "&dddd", 30},
      {"an explicit break restarts the count and forgets the space", "ab cd&" + rep("e", 34), 33,
       "ab cd&" + rep("e", 33) + "&e", 33},
      {"a space at index 2 is no break point", "a " + rep("b", 40), 33, "a " + rep("b", 31) + "&" + rep("b", 9), 33},
  };
  for (const FormatCase& c : cases) {
    // The pass writes to its state (`aster` is one such field), so each case starts from a new
    // one.
    FormatState st;
    st.charline = c.charline;
    // A null hook is enough here although one case contains "\E1": a default state is not a
    // dialogue writer, and face codes then call nothing.
    auto r = format_message(utf8_decode(c.in), st, nullptr);
    EXPECT_EQ(utf8_encode(r.text), c.out) << c.what;
    EXPECT_EQ(r.longest, c.longest) << c.what;
  }
}

TEST(FormatPass, HangingIndentOfStarMessages) {
  // The indent is written as "||" and uses up two of the line's cells. With 33 cells, "*" + 32 a
  // fills the first line, the second holds "||" + 31 b, and the last 9 b follow another "||".
  // "*hi&there/" gives 7 as its longest line: two bars and five letters, the "/" being free.
  const FormatCase cases[] = {
      {"a wrapped line of a * message is indented two cells", "* " + rep("a", 28) + " " + rep("b", 8), 33,
       "* " + rep("a", 28) + "&||" + rep("b", 8), 30},
      {"\"* \" and one long word break inside the word", "* " + rep("a", 40), 33,
       "* " + rep("a", 31) + "&||" + rep("a", 9), 33},
      {"the indent counts: the second line holds 31 more", rep("*", 1) + rep("a", 32) + rep("b", 40), 33,
       rep("*", 1) + rep("a", 32) + "&||" + rep("b", 31) + "&||" + rep("b", 9), 33},
      {"an explicit break in a * message gets the indent", "*hi&there/", 33, "*hi&||there/", 7},
      {"unless the next line starts with its own *", "*hi&*there/", 33, "*hi&*there/", 6},
      {"a message without * has no indent", "hi&there/", 33, "hi&there/", 5},
  };
  for (const FormatCase& c : cases) {
    FormatState st;
    st.charline = c.charline;
    auto r = format_message(utf8_decode(c.in), st, nullptr);
    EXPECT_EQ(utf8_encode(r.text), c.out) << c.what;
    EXPECT_EQ(r.longest, c.longest) << c.what;
  }
  // Switching the indent off does not stop the pass from noticing the leading star, so `aster`
  // still ends up true.
  FormatState off;
  off.autoaster = false;
  auto r = format_message(utf8_decode("*hi&there"), off, nullptr);
  EXPECT_EQ(utf8_encode(r.text), "*hi&there") << "autoaster 0 turns the indent off";
  EXPECT_TRUE(off.aster);
}

TEST(FormatPass, AlignmentAndFaceCodes) {
  FormatState st;
  auto r = format_message(utf8_decode("\\ac你好&abc"), st, nullptr);
  EXPECT_EQ(r.align, U'c');
  EXPECT_EQ(r.longest, 3);
  // The letter after "\a" is handed back as it is, even one like x; the pass does not check it.
  r = format_message(utf8_decode("\\ax..."), st, nullptr);
  EXPECT_EQ(r.align, U'x');

  // Face and expression codes act during the pass only in a dialogue writer, in order, and a
  // face code may change the line length for the rest of the pass.
  std::u32string seen;
  FormatState dlg;
  dlg.dialoguer = true;
  dlg.charline = 33;
  // The hook captures `dlg` by reference and changes the very state the pass is reading. The limit
  // must therefore be read again as the pass goes on: "\FR" lowers it from 33 to 26 before the
  // first a is counted, so 30 a split into 26 and 4.
  auto hook = [&](char32_t letter, char32_t arg) {
    seen += letter;
    seen += arg;
    if (letter == U'F') dlg.charline = arg == U'0' ? 33 : 26;
  };
  r = format_message(utf8_decode("\\E2\\FR\\cR" + rep("a", 30)), dlg, hook);
  // "\cR" is missing on purpose: it stays in the text without reaching the hook.
  EXPECT_EQ(seen, U"E2FR");
  EXPECT_EQ(utf8_encode(r.text), "\\E2\\FR\\cR" + rep("a", 26) + "&aaaa");
  // The letters from the first pass must go, or the check for an empty record below would fail.
  seen.clear();
  FormatState plain;
  format_message(utf8_decode("\\E2\\FR"), plain, hook);
  EXPECT_TRUE(seen.empty());
}

TEST(FormatPass, CodesCutOffAtTheEndReadNothingPastIt) {
  for (const char* s : {"\\", "ab\\", "ab\\E", "ab\\a", "^", "ab^", "&", "*&", "/", "%"}) {
    FormatState st;
    // Being a dialogue writer makes the pass look for the argument of "\E", which "ab\E" lacks.
    st.dialoguer = true;
    auto r = format_message(utf8_decode(s), st, [](char32_t, char32_t) {});
    // The inputs are plain ASCII, so bytes and characters agree in number. Only a lower bound is
    // checked, as the pass may add breaks or an indent but must not lose characters.
    EXPECT_GE(r.text.size(), std::string(s).size()) << s;
  }
}
