#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tools/levels/level_spec.h"

namespace pellora::levels {

// A level template as LevelJson writes it, read back: its tiles by the edges their tracks
// join, its balls (the player's first), holes and hints. Nullopt, with `error` naming the file
// and what is wrong, for a template the tool did not write.
std::optional<LevelSpec> ReadLevel(const std::filesystem::path& file, std::string& error);

}  // namespace pellora::levels
