#pragma once

#include <filesystem>

#include "platform/core/json_fwd.h"

namespace pellora {

// Rewrites every JSON file under `out` without the spaces and line breaks kept for the people who
// edit them: the game reads the same values, and the web download carries fewer bytes. Runs after
// every other baker, on the build's copy only; the files under resources/ stay as written.
void BakeCompactJson(const std::filesystem::path& out);

// A JSON file of the build's copy, read whole; throws std::runtime_error naming the file.
Json ReadBakedJson(const std::filesystem::path& file);
// Writes `value` to `file` without spaces; throws std::runtime_error naming the file.
void WriteCompactJson(const std::filesystem::path& file, const Json& value);

}  // namespace pellora
