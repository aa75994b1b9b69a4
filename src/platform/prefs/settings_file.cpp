#include "platform/prefs/settings_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "platform/prefs/settings_format.h"

namespace pellora {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code ReadWhole(const std::filesystem::path& path, std::string& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return LastError();
  std::error_code error;
  char buffer[4096] = {};
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count > 0) {
      bytes.append(buffer, static_cast<std::size_t>(count));
    } else if (count == 0) {
      break;
    } else if (errno != EINTR) {
      error = LastError();
      break;
    }
  }
  ::close(fd);
  return error;
}

std::error_code WriteAndSync(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  if (::fsync(fd) != 0) return LastError();
  return {};
}

// A rename is durable only once the folder that holds the name is synced.
std::error_code SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastError();
  std::error_code error;
  if (::fsync(fd) != 0) error = LastError();
  ::close(fd);
  return error;
}

}  // namespace

SettingsFile::SettingsFile(std::filesystem::path dataFolder)
    : folder_(dataFolder.empty() ? std::filesystem::path(".") : std::move(dataFolder)),
      path_(folder_ / kFileName) {}

LoadedSettings SettingsFile::LoadAll() {
  RemoveLeftTempFiles();
  std::string bytes;
  const std::error_code error = ReadWhole(path_, bytes);
  // No file yet is a first start, not a fault; a folder that is missing is the saver's to report.
  if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return {};

  std::string fault;
  if (error) {
    fault = "cannot be read (" + error.message() + ")";
  } else if (std::optional<SettingsMap> values = ParseSettings(bytes, &fault)) {
    return {std::move(*values), std::nullopt};
  }
  return {{}, MoveAside(fault)};
}

void SettingsFile::RemoveLeftTempFiles() const {
  const std::string prefix = TempPrefix();
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (entry->path().filename().string().starts_with(prefix)) std::filesystem::remove(entry->path(), ignored);
  }
}

std::string SettingsFile::MoveAside(const std::string& fault) const {
  const std::filesystem::path aside = path_.string() + std::string(kCorruptSuffix);
  const std::error_code moveError = std::rename(path_.c_str(), aside.c_str()) == 0 ? std::error_code() : LastError();
  std::string problem = path_.string() + " " + fault;
  if (moveError) {
    problem += "; it could not be moved aside (" + moveError.message() + ")";
  } else {
    // Best effort: should the move be lost to a power cut, the next start moves the file again.
    SyncFolder(folder_);
    problem += "; moved aside to " + aside.string();
  }
  return problem + "; starting from defaults";
}

std::optional<std::string> SettingsFile::SaveAll(const SettingsMap& values) {
  const auto problem = [this](std::string_view what, const std::error_code& error) {
    return path_.string() + " " + std::string(what) + " (" + error.message() + ")";
  };

  std::string tempPath = (folder_ / TempPrefix()).string() + "XXXXXX";
  const int fd = ::mkostemp(tempPath.data(), O_CLOEXEC);
  if (fd < 0) return problem("cannot be written: no temporary file could be made beside it", LastError());

  std::error_code error = WriteAndSync(fd, FormatSettings(values));
  if (::close(fd) != 0 && !error) error = LastError();
  if (!error && std::rename(tempPath.c_str(), path_.c_str()) != 0) error = LastError();
  if (error) {
    ::unlink(tempPath.c_str());
    return problem("cannot be written", error);
  }
  if (const std::error_code synced = SyncFolder(folder_)) {
    return problem("was written, but its folder could not be synced", synced);
  }
  return std::nullopt;
}

}  // namespace pellora
