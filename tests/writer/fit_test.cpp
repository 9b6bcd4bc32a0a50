// Every message the game shows, typed by the real writer in its own style and box: no line may
// draw past the box's inner edge. Texts come from the game's own functions where it has them,
// and otherwise from the string literals of the source file that shows them, so a new text is
// checked without being listed here.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/battle_text.h"
#include "boss/encounter/speeches.h"
#include "boss/joker/lines.h"
#include "core/assets.h"
#include "core/catalogue/gear.h"
#include "core/dialogue/choicers.h"
#include "core/dialogue/conversations.h"
#include "core/dialogue/dialogue_setup.h"
#include "core/dialogue/dialoguer.h"
#include "core/globals.h"
#include "core/sound.h"
#include "core/text/text_setup.h"
#include "core/text/utf8.h"
#include "core/text/writer.h"
#include "engine/font.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "fonts_baked.h"

namespace {

// Where a text is shown. The edge is the last column inside the box that text may cover.
enum class Box { dark_dialogue, light_dialogue, battle, balloon, questionnaire, monologue };

struct BoxRow {
  Box box;
  const char* name;
  int edge;
};
// The dark box's frame covers columns 599 to 610; the light box's white border starts at 302;
// the battle text and the monologue have the screen's edge, the questionnaire its 320-px view;
// the balloon's white inside ends 144 px right of the balloon (at 100 here).
constexpr BoxRow kBoxes[] = {
    {Box::dark_dialogue, "dark dialogue box", 598}, {Box::light_dialogue, "light dialogue box", 301},
    {Box::battle, "battle text box", 639},          {Box::balloon, "speech balloon", 244},
    {Box::questionnaire, "questionnaire", 319},     {Box::monologue, "monologue", 639},
};
const BoxRow& box_row(Box b) {
  for (const BoxRow& r : kBoxes)
    if (r.box == b) return r;
  return kBoxes[0];
}

// The string literals of a game source file that hold Chinese text, escapes resolved.
std::vector<std::string> literals(const std::string& file) {
  std::ifstream in(std::string(ZORBO_SOURCE_DIR) + "/" + file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string s = ss.str();
  EXPECT_FALSE(s.empty()) << "cannot read " << file;
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, 2, "//") == 0) {
      i = s.find('\n', i);
      if (i == std::string::npos) break;
      continue;
    }
    if (s[i] == '\'') {  // a character literal, which may be '"'
      i = s.find('\'', i + (s[i + 1] == '\\' ? 3 : 2));
      continue;
    }
    if (s[i] != '"') continue;
    std::string lit;
    for (++i; i < s.size() && s[i] != '"'; ++i) {
      if (s[i] == '\\' && i + 1 < s.size()) ++i;
      lit += s[i];
    }
    bool chinese = false;
    for (char32_t c : text::utf8_decode(lit)) chinese = chinese || (c >= 0x3000 && c <= 0xFFEF);
    if (chinese) out.push_back(lit);
  }
  return out;
}

// Names and numbers take the longest form a template can get.
std::string filled(std::string s) {
  for (const char* marker : {"~1", "~2", "~3"})
    for (size_t p; (p = s.find(marker)) != std::string::npos;) s.replace(p, 2, "奥贝林");
  return s;
}

bool starts(const std::string& s, const char* with) { return s.rfind(with, 0) == 0; }

// A message shown on its own; `face` when a speaker's portrait stands beside it.
struct Text {
  std::vector<std::string> slots;
  bool face = false;
};

std::vector<Text> each_literal(const std::string& file, const std::function<bool(const std::string&)>& keep,
                               const std::function<std::string(std::string)>& edit = nullptr) {
  std::vector<Text> out;
  for (std::string l : literals(file)) {
    if (!keep(l)) continue;
    if (edit) l = edit(l);
    out.push_back({{filled(l)}, starts(l, "\\E")});
  }
  return out;
}

bool message(const std::string& s) { return starts(s, "*") || starts(s, "\\"); }

// In battle texts a fragment that follows a name is laid out after the longest name.
std::string after_name(std::string s) { return message(s) || starts(s, "&") ? s : "*奥贝林" + s; }

// The buffer a game function fills, in each mode it reads.
struct Mode {
  double dog, skeleton, solo;
};
constexpr Mode kModes[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

void set_mode(const Mode& m) {
  core::Global& gl = core::g();
  gl.dodiz_mode = m.dog;
  gl.zorbo_mod = m.skeleton;
  gl.tarn_solo = m.solo;
}

std::vector<std::string> buffer_after(const std::function<void()>& fill) {
  core::Global& gl = core::g();
  for (std::string& m : gl.msg) m = " ";
  fill();
  std::vector<std::string> out;
  for (const std::string& m : gl.msg) {
    if (m == " ") break;
    out.push_back(m);
  }
  return out;
}

std::vector<Text> encounter_texts() {
  std::vector<Text> out;
  const std::function<void()> speeches[] = {boss::first_conversation,     boss::second_conversation,
                                            boss::tiger_warning,          boss::third_conversation,
                                            [] { boss::farewell(true); }, [] { boss::farewell(false); }};
  for (const Mode& m : kModes) {
    set_mode(m);
    for (const auto& s : speeches) out.push_back({buffer_after(s)});
    for (bool killed : {false, true})
      for (bool owned : {false, true}) out.push_back({{boss::reward_text(killed, owned)}});
  }
  set_mode(kModes[0]);
  return out;
}

std::vector<Text> phone_call() {
  std::vector<Text> out{{buffer_after([] { dialogue::text(375); })}};
  for (double answer : {0, 1, 2}) {
    core::g().choice = answer;
    out.push_back({buffer_after([] { dialogue::text(376); })});
  }
  return out;
}

std::vector<Text> balloon_lines() {
  std::vector<Text> out;
  for (const Mode& m : kModes) {
    set_mode(m);
    for (double j = 0; j < 19; ++j) out.push_back({{boss::line_for(j).text + "/%"}});
  }
  set_mode(kModes[0]);
  return out;
}

std::vector<Text> flavour_lines() {
  std::vector<Text> out;
  for (const Mode& m : kModes) {
    set_mode(m);
    for (double j : {0, 16, 18, 19})
      for (bool tired : {false, true}) out.push_back({{boss::flavour_line(j, 0, tired) + "/%"}});
  }
  set_mode(kModes[0]);
  return out;
}

std::vector<Text> battle_texts() {
  std::vector<Text> out = flavour_lines();
  for (const char* f : {"battle/spells/spelltext.cpp", "boss/acts/acts.cpp", "boss/acts/pirouette.cpp",
                        "boss/acts/act_table.cpp", "battle/battle_controller.cpp", "battle/base/encounter_setup.cpp"})
    for (Text& t : each_literal(
             f, [](const std::string&) { return true; }, after_name))
      out.push_back(t);
  return out;
}

std::vector<Text> dark_dialogues() {
  std::vector<Text> out = encounter_texts();
  for (const char* f : {"frontend/party_menu/item_use.cpp", "frontend/hidden/talkroom.cpp", "core/field/props.cpp",
                        "frontend/party_menu/dark_phone_event.cpp"})
    for (Text& t : each_literal(f, message)) out.push_back(t);
  return out;
}

std::vector<Text> sources(const std::string& file) {
  return each_literal(file, [](const std::string&) { return true; });
}

struct Case {
  const char* what;
  Box box;
  double typer;
  std::function<std::vector<Text>()> texts;
};

const Case kCases[] = {
    {"conversations, party-menu and encounter dialogues", Box::dark_dialogue, 6, dark_dialogues},
    {"the phone call", Box::light_dialogue, 1, phone_call},
    {"battle, item, spell and act texts", Box::battle, 4, battle_texts},
    {"the boss's lines", Box::balloon, 50, balloon_lines},
    {"the questionnaire", Box::questionnaire, 666, [] { return sources("frontend/contact/contact_texts.h"); }},
    {"the monologue", Box::monologue, 42, [] { return sources("frontend/hidden/process_unused.cpp"); }},
};

class TextFit : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    eng::Runtime& r = eng::rt();
    if (r.room_count() > 0) return;
    eng::RoomDef d;
    d.name = "fit_room";
    r.add_room(d);
    assets::register_fonts();
    core::register_sprites();
    core::sound_setup();
    text::text_setup();
    dialogue::dialogue_setup();
    r.start();
  }
  void SetUp() override {
    eng::rt().destroy_all(eng::Instance::static_class());
    core::reset_globals();
    eng::rt().view = eng::View{};
    eng::rt().background_colour = 0;
  }
  void TearDown() override { eng::rt().destroy_all(eng::Instance::static_class()); }
};

// Makes the writer of `box` for the buffer in `msg`, as the box's own maker does.
text::Writer* open(Box box, bool face) {
  eng::Runtime& r = eng::rt();
  core::Global& gl = core::g();
  gl.fc = face ? 2 : 0;
  switch (box) {
    case Box::dark_dialogue:
    case Box::light_dialogue: {
      auto* d = r.create<dialogue::Dialoguer>(0, 0);
      d->visible = false;  // its box would hide nothing, but its frame would count as text
      r.run_frame();       // the box makes its writer one frame later
      return r.find_as<text::Writer>(d->writer);
    }
    case Box::battle: {
      static battle::BattleTextOwner owner;
      return battle::battletext(owner);
    }
    case Box::balloon: return r.create<text::Writer>(105, 105);
    case Box::questionnaire: return r.create<text::Writer>(60, 80);
    case Box::monologue: {
      text::Writer* w = r.create<text::Writer>(150, 200);
      w->shake = 1;
      return w;
    }
  }
  return nullptr;
}

// The first column right of `edge` that a frame's text covers, -1 when none; its row in `row`.
int overrun(int edge, int& row) {
  const eng::Image& s = eng::screen();
  for (int x = edge + 1; x < s.w; ++x)
    for (int y = 0; y < s.h; ++y)
      if (s.at(x, y) & 0xFFFFFF) {
        row = y;
        return x;
      }
  return -1;
}

TEST_F(TextFit, EveryMessageStaysInsideItsBox) {
  eng::Runtime& r = eng::rt();
  for (const Case& c : kCases) {
    const BoxRow& b = box_row(c.box);
    int typed = 0;
    for (const Text& t : c.texts()) {
      SetUp();
      core::Global& gl = core::g();
      gl.darkzone = c.box == Box::light_dialogue ? 0 : 1;
      gl.fighting = c.box == Box::battle || c.box == Box::balloon ? 1 : 0;
      gl.typer = c.typer;
      for (size_t i = 0; i < t.slots.size() && i < gl.msg.size(); ++i) gl.msg[i] = t.slots[i];
      text::Writer* w = open(c.box, t.face);
      ASSERT_NE(w, nullptr) << c.what;
      const eng::Id id = w->id;
      // Every page at once: skip each frame, and go on past each wait and choice.
      for (int frame = 0; frame < 200; ++frame) {
        w = r.find_as<text::Writer>(id);
        if (!w) break;
        w->skipme = 1;
        const std::string page = t.slots.empty() ? "" : t.slots[std::min(t.slots.size() - 1, size_t(w->msgno))];
        r.run_frame();
        ++typed;
        int row = 0;
        const int x = overrun(b.edge, row);
        EXPECT_EQ(x, -1) << c.what << ": \"" << page << "\" reaches x " << x << " (row " << row << ") past the "
                         << b.name << "'s inner edge " << b.edge;
        r.destroy_all<dialogue::ChoicerNeo>();
        r.destroy_all<dialogue::ChoicerOld>();
        w = r.find_as<text::Writer>(id);
        if (!w) break;
        if (w->halt == 2) break;
        if (w->halt != 0) text::nextmsg(*w);
      }
    }
    EXPECT_GT(typed, 3) << c.what << ": no pages typed";
  }
}

// The party's comments stand in the small menu font under their hero's panel, 213 px wide.
TEST_F(TextFit, EveryCommentFitsUnderItsPanel) {
  constexpr double kPanel = 213;
  std::vector<std::string> comments;
  for (const std::string& l : literals("frontend/party_menu/item_use.cpp"))
    if (!message(l)) comments.push_back(l);
  for (double id = 0; id < 64; ++id)
    for (const core::GearRow* row : {core::weapon_row(id), core::armor_row(id)})
      if (row)
        for (int k : {core::gear_msg2, core::gear_msg3})
          if (row->text[k]) comments.push_back(row->text[k]);
  ASSERT_GT(comments.size(), 20u);
  eng::draw_set_font(eng::font_find("fnt_main"));
  for (const std::string& c : comments) EXPECT_LE(eng::string_width(c), kPanel) << "\"" << c << "\"";
}

}  // namespace
