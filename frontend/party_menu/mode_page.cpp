// The MODE page: nine on/off rows, the last hidden until the cursor reaches it.
#include "core/globals.h"
#include "frontend/party_menu/dark_controller.h"
#include "frontend/party_menu/mode_rows.h"

namespace party_menu {
namespace {
const char* const kNotes[kModeRows] = {
    "(只有Tarn在战斗)", "(更难/更多不同的Zorbo攻击)", "(屏幕不断翻转)", "(将显示计时器和统计信息)", "(可尝试新的法术/行动！)",
    "(2倍速)",          "(不可能的。你会后悔的！)",   "(这真的很烦人…)", "",
};
}  // namespace

std::string mode_note(double row) {
  return row >= 0 && row < kModeRows ? kNotes[static_cast<size_t>(row)] : std::string();
}

}  // namespace party_menu

void DarkController::step_mode() {}
void DarkController::draw_mode() {}
