#pragma once

#include <filesystem>

#include "tools/levels/level_rig.h"
#include "tools/levels/level_spec.h"
#include "tools/levels/solver.h"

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

struct Tried {
  bool loaded = false;
  Solution solution;
};

// Solves the board in `rig`, giving up at the first move that leaves balls rolling.
Tried TryLevel(LevelRig& rig, const ScratchResources& scratch, const LevelSpec& level, int maxStates);

// Winnable, and searched to the end.
bool Usable(const Tried& tried);

}  // namespace pellora::levels
