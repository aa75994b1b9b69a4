#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/pellora_process.h"
#include "tests/platform/prefs/temp_folder.h"

namespace pellora {
namespace {

namespace fs = std::filesystem;

// A script file the game cannot read is refused before the game starts: the file and the reason
// named, status 2, and no data folder made, so no progress is touched. No display is needed to
// see it.
TEST(ScriptFileTest, AScriptThatCannotBeReadIsNamedWithStatusTwoAndNothingIsWritten) {
  testing::TempFolder folder;
  const fs::path aFolder = folder.Path() / "scripts";
  fs::create_directories(aFolder);
  const fs::path locked = folder.Path() / "locked.jsonl";
  testing::WriteBytes(locked, R"({"cmd":"quit"})"
                              "\n");
  fs::permissions(locked, fs::perms::none);

  struct Case {
    fs::path script;
    std::string why;
  };
  std::vector<Case> cases = {{folder.Path() / "missing.jsonl", "No such file or directory"},
                             {aFolder, "it is a folder"}};
  if (::access(locked.c_str(), R_OK) != 0) cases.push_back({locked, "Permission denied"});
  for (const Case& c : cases) {
    const fs::path dataDir = folder.Path() / "Data";
    const testing::ProcessResult run =
        testing::RunPellora({"--scene", "1", "--data-dir", dataDir.string(), "--script", c.script.string()}, "",
                            {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}});
    EXPECT_EQ(run.exitCode, 2) << c.script << ": " << run.err;
    EXPECT_NE(run.err.find("pellora: --script: cannot read " + c.script.string() + ": " + c.why), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, "") << c.script;
    EXPECT_FALSE(fs::exists(dataDir)) << c.script;
  }
}

}  // namespace
}  // namespace pellora
