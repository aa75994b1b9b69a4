#pragma once

#include <filesystem>

namespace pellora {

// Rewrites every JSON file under `out` without the spaces and line breaks kept for the people who
// edit them: the game reads the same values, and the web download carries fewer bytes. Runs after
// every other baker, on the build's copy only; the files under resources/ stay as written.
void BakeCompactJson(const std::filesystem::path& out);

}  // namespace pellora
