#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace pellora::testing {

// The build's resources without their levels, in a temporary root, with levels of the test's
// own making.
class ScratchLevels {
 public:
  ScratchLevels() {
    std::random_device seed;
    root_ = std::filesystem::temp_directory_path() / ("pellora-scratch-levels-" + std::to_string(seed()));
    std::filesystem::create_directories(root_ / "Levels");
    for (const auto& entry : std::filesystem::directory_iterator(PELLORA_RESOURCE_DIR)) {
      if (entry.path().filename() == "Levels") continue;
      std::filesystem::copy(entry.path(), root_ / entry.path().filename(), std::filesystem::copy_options::recursive);
    }
  }
  ~ScratchLevels() { std::filesystem::remove_all(root_); }
  ScratchLevels(const ScratchLevels&) = delete;
  ScratchLevels& operator=(const ScratchLevels&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  void Write(int number, const std::string& json) const {
    std::ofstream(root_ / "Levels" / ("Level_" + std::to_string(number) + ".json")) << json;
  }

 private:
  std::filesystem::path root_;
};

// A level whose children are `children`, a JSON list's inside.
inline std::string LevelOf(const std::string& children) {
  return R"({"name": "L", "components": [{"type": "Level"}], "children": [)" + children + "]}";
}

}  // namespace pellora::testing
