/*
 * Checks resource paths and reads the files they name. ReadResource validates the path before
 * joining it to the root, then turns each failed read into a ResourceError.
 */
#include "platform/resources/resource_path.h"

#include <utility>

#include "platform/core/regular_file.h"
#include "platform/resources/resource_error.h"

namespace pellora {
namespace {
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
}  // namespace

bool IsResourcePath(std::string_view path) {
  // The empty test must come first, as front() and back() need at least one character.
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  char previous = '\0';
  for (const char c : path) {
    // A slash is refused only right after another, so "a/b" passes and "a//b" fails; other
    // characters must be name characters.
    if (c == '/' ? previous == '/' : !IsNameChar(c)) return false;
    previous = c;
  }
  return true;
}

void CheckResourcePath(std::string_view path) {
  if (!IsResourcePath(path)) {
    throw ResourceError(Quoted(path) + ": not a resource path (names of letters, digits and '_' joined by '/')");
  }
}

std::string ReadResource(const std::filesystem::path& root, std::string_view path, std::string_view extension) {
  CheckResourcePath(path);
  const std::string name = std::string(path) + std::string(extension);
  const std::filesystem::path file = root / name;
  FileRead read = ReadRegularFile(file, kMaxResourceBytes);
  switch (read.status) {
    case FileRead::Status::Read:
      return std::move(read.bytes);
    case FileRead::Status::Missing:
      // A missing file gets its own message, with the root searched; the other failures share the
      // one below, with the reason from the read.
      throw ResourceError(name + ": no such file in " + root.string());
    case FileRead::Status::NotRegular:
    case FileRead::Status::TooLarge:
    case FileRead::Status::Failed:
      break;
  }
  throw ResourceError(name + ": " + file.string() + " " + read.Reason(kMaxResourceBytes));
}

}  // namespace pellora
