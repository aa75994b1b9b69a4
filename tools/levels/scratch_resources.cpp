/*
 * Builds a throwaway copy of the resources in the temporary directory, with a Levels folder that
 * starts empty and receives the level under trial. The destructor deletes the tree, so Root's
 * files last only as long as the object.
 */
#include "tools/levels/scratch_resources.h"

#include <fstream>
#include <random>
#include <string>

namespace pellora::levels {

ScratchResources::ScratchResources(const std::filesystem::path& resources) {
  std::random_device seed;
  root_ = std::filesystem::temp_directory_path() / ("pellora-generate-" + std::to_string(seed()));
  std::filesystem::create_directories(root_);
  for (const auto& entry : std::filesystem::directory_iterator(resources)) {
    if (entry.path().filename() == "Levels") continue;
    std::filesystem::copy(entry.path(), root_ / entry.path().filename(), std::filesystem::copy_options::recursive);
  }
  std::filesystem::create_directories(root_ / "Levels");
}

ScratchResources::~ScratchResources() {
  // The error_code overload reports failure without throwing a filesystem error from the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void ScratchResources::Write(const LevelSpec& level) const {
  // The temporary stream closes when the statement ends, so the file is written out before a
  // loader opens it.
  std::ofstream(root_ / "Levels" / "Level_1.json") << LevelJson(level, 1);
}

}  // namespace pellora::levels
