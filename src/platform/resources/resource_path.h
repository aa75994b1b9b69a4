#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pellora {

// A resource path is a relative name: segments of ASCII letters, digits and '_' joined by '/'.
// Nothing else can be spelt, so no path leaves the resource root.
bool IsResourcePath(std::string_view path);
// Throws ResourceError naming the path when it is not a resource path.
void CheckResourcePath(std::string_view path);

// The bytes of `<root>/<path><extension>`; throws ResourceError when the path is refused or the
// file is missing or unreadable.
std::string ReadResource(const std::filesystem::path& root, std::string_view path, std::string_view extension);

// `text` in double quotes, with control and non-ASCII bytes escaped, for messages about data
// that may hold anything.
std::string Quoted(std::string_view text);

}  // namespace pellora
