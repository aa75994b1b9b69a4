#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/host/automation_command.h"
#include "platform/prefs/settings_format.h"

namespace pellora {
namespace {

// Inputs the fuzzers found. A number beyond a double's range is refused like any other bad
// JSON instead of escaping the reader as a different exception.
TEST(FuzzRegressionTest, CommandWithAHugeNumberIsACommandError) {
  for (const char* line :
       {R"({"cmd":"swipe","from":[540e960],"to":[740,960]})", R"({"cmd":"advance","frames":1e400})"}) {
    EXPECT_THROW(ParseCommand(line), CommandError) << line;
  }
}

TEST(FuzzRegressionTest, SettingsWithAHugeNumberAreRefused) {
  for (const char* bytes : {R"({"PLAY{_COIN": -214748E647})", R"({"PLAYER_COIN": 1e400})"}) {
    std::string fault;
    EXPECT_EQ(ParseSettings(bytes, &fault), std::nullopt) << bytes;
    EXPECT_NE(fault.find("is not JSON"), std::string::npos) << fault;
  }
}

}  // namespace
}  // namespace pellora
