// A class named for making (placed in a room, created by name) that the program lacks is
// reported once per name, on stderr and among the messages, and nothing is made for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/runtime.h"
#include "engine/system.h"

namespace {

class Placed : public eng::Instance {
  ENG_CLASS(Placed, eng::Instance)
};

long reported(const std::string& name) {
  const auto& m = eng::messages_shown();
  return std::count(m.begin(), m.end(), "unknown class: " + name);
}

TEST(UnknownClass, IsReportedOncePerNameAndMakesNothing) {
  auto r = std::make_unique<eng::Runtime>();
  r->register_class<Placed>();
  eng::RoomDef a;
  a.name = "a";
  a.instances = {{"Placed", 10, 20}, {"NotInThisProgram", 0, 0}, {"NotInThisProgram", 5, 5}};
  r->add_room(a);
  testing::internal::CaptureStderr();
  r->start();
  EXPECT_EQ(r->count(Placed::static_class()), 1) << "the known placement is made";
  EXPECT_EQ(r->create_by_name("NotInThisProgram", 0, 0), nullptr);
  EXPECT_EQ(r->create_by_name("NorThisOne", 0, 0), nullptr);
  EXPECT_EQ(r->create_by_name("NorThisOne", 0, 0), nullptr);
  r->room_restart();
  r->run_frame();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(reported("NotInThisProgram"), 1);
  EXPECT_EQ(reported("NorThisOne"), 1);
  EXPECT_NE(err.find("unknown class: NotInThisProgram\n"), std::string::npos) << err;
  EXPECT_EQ(err.find("unknown class: NotInThisProgram\n"), err.rfind("unknown class: NotInThisProgram\n")) << err;
  EXPECT_EQ(reported("Placed"), 0);
  EXPECT_EQ(r->find_class("NotInThisProgram"), nullptr) << "a plain lookup stays silent";
  EXPECT_EQ(reported("NotInThisProgram"), 1);
}

}  // namespace
