#include "platform/resources/resource_path.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/resources/resource_error.h"

namespace pellora {
namespace {
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
}  // namespace

bool IsResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  char previous = '\0';
  for (const char c : path) {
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
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    throw ResourceError(name + ": no such file in " + root.string());
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ResourceError(name + ": cannot open " + file.string());
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) throw ResourceError(name + ": cannot read " + file.string());
  return bytes;
}

std::string Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') {
      quoted += "\\x";
      quoted += kHex[byte >> 4];
      quoted += kHex[byte & 0xf];
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace pellora
