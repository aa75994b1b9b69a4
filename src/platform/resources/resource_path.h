#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/quoted.h"

namespace pellora {

// No resource the game ships comes near this; a larger file is refused before it is read.
inline constexpr std::size_t kMaxResourceBytes = std::size_t{16} << 20;

// A resource path is a relative name: segments of ASCII letters, digits and '_' joined by '/'.
// Nothing else can be spelt, so no path leaves the resource root.
bool IsResourcePath(std::string_view path);
// Throws ResourceError naming the path when it is not a resource path.
void CheckResourcePath(std::string_view path);

// The bytes of `<root>/<path><extension>`; throws ResourceError when the path is refused or the
// file is missing, unreadable, not a regular file or larger than kMaxResourceBytes.
std::string ReadResource(const std::filesystem::path& root, std::string_view path, std::string_view extension);

}  // namespace pellora
