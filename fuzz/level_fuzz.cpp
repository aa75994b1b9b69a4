// Any bytes as a level file, loaded through the level manager as the game loads a level: read,
// validated and refused with a line in the log, or built and started for one frame. Nothing
// may crash, hang or grow without bound. The shipped resources but the levels are copied once
// into a folder of the fuzzer's own, where each input becomes Levels/Level_1.json.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/platform/prefs/temp_folder.h"
#include "tools/levels/level_rig.h"

namespace {

namespace fs = std::filesystem;

// The rig's log keeps every line, so a fresh rig now and then keeps the memory bounded.
constexpr int kInputsPerRig = 500;

const fs::path& Resources() {
  static pellora::testing::TempFolder* folder = [] {
    auto* made = new pellora::testing::TempFolder();
    for (const fs::directory_entry& entry : fs::directory_iterator(PELLORA_RESOURCE_DIR)) {
      if (entry.path().filename() == "Levels") continue;
      fs::copy(entry.path(), made->Path() / entry.path().filename(), fs::copy_options::recursive);
    }
    fs::create_directory(made->Path() / "Levels");
    std::atexit([] { delete folder; });
    return made;
  }();
  return folder->Path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Never destroyed at exit, when the game's catalogues it would still reach are gone.
  static pellora::levels::LevelRig* rig = nullptr;
  static int inputs = 0;
  if (rig == nullptr || ++inputs % kInputsPerRig == 0) {
    delete rig;
    rig = new pellora::levels::LevelRig(Resources());
  }
  pellora::testing::WriteBytes(Resources() / "Levels" / "Level_1.json",
                               std::string_view(reinterpret_cast<const char*>(data), size));
  // Loading runs the frame that starts a level it accepts; one it refuses must say why.
  std::string error;
  if (!rig->Load(1, error) && error.empty()) std::abort();
  return 0;
}
