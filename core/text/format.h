#pragma once
// The formatting pass that a writer runs once per message before drawing it: automatic line
// breaks by counted cells, the hanging indent of "*" messages, and the alignment letter.
#include <functional>
#include <string>

namespace text {

struct FormatState {
  bool dialoguer = false;  // "\E" and "\F" act during the pass
  bool autoaster = true;   // hanging indent on
  bool aster = false;      // the message has had a "*" (set by the pass)
  double charline = 33;    // cells per line; a face code acting in the pass may change it
};

struct FormatResult {
  std::u32string text;  // the message with its breaks and indents
  double longest = 0;   // cells of the longest line
  char32_t align = 0;   // letter of the last "\a" code, 0 when none
};

// Called for "\E" and "\F" codes of a dialogue writer, with the code's letter and argument.
using FaceCodeHook = std::function<void(char32_t letter, char32_t arg)>;

FormatResult format_message(std::u32string s, FormatState& st, const FaceCodeHook& hook);

}  // namespace text
