#pragma once

#include <filesystem>

#include "tools/levels/level_spec.h"

namespace pellora::levels {

// Scratch resources: the game's own, with the level under trial as Level_1. Removed with it.
class ScratchResources {
 public:
  explicit ScratchResources(const std::filesystem::path& resources);
  ~ScratchResources();
  ScratchResources(const ScratchResources&) = delete;
  ScratchResources& operator=(const ScratchResources&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  void Write(const LevelSpec& level) const;

 private:
  std::filesystem::path root_;
};

}  // namespace pellora::levels
