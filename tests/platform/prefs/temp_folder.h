/*
 * Gives file tests a scratch folder that lasts as long as one object, and helpers that read and
 * write whole files as raw bytes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace pellora::testing {

// A fresh folder under the system's temporary folder, named from `prefix` and removed with
// everything in it, so that runs side by side never share one.
class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix = "pellora-prefs") : path_(Make(prefix)) {}
  ~TempFolder() {
    std::error_code ignored;
    // remove_all cannot empty a folder that its owner may not write to, so full owner rights come
    // back first. Errors go into `ignored` because a destructor must not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  static std::filesystem::path Make(std::string_view prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp creates the folder and writes its real name over the X's in place, so `pattern` is
    // the finished path afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder from " + pattern);
    return pattern;
  }

  std::filesystem::path path_;
};

// A file that cannot be opened reads as an empty string.
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace pellora::testing
