/*
 * Loads the settings from one file and replaces that file whole on a save. Loading first clears
 * the temporary files of interrupted saves, then reads and parses; content that is refused is
 * renamed aside, while a file that could not be read is reported and left. Saving writes and syncs
 * a temporary file, then renames it into place. SaveAll does not consult the result of the load,
 * so its caller has to heed `mayOverwrite`.
 */
#include "platform/prefs/settings_file.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/core/regular_file.h"
#include "platform/prefs/corrupt_copy.h"
#include "platform/prefs/settings_format.h"

namespace pellora {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

// Goes with `mayOverwrite` false in the same result, since the text promises that nothing is
// saved.
constexpr const char* kPlayingFromMemory = "; it is left as it was, and the game plays from memory without saving";

// A write may take fewer bytes than asked, so the loop goes on with the rest: of 100 bytes with 60
// taken, the next call offers 40. The sync comes last, because a rename that reached the disk
// before the data could leave a partial file under the real name.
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

// `folder_` is declared before `path_`, so it is ready when `path_` is built from it. An empty
// folder becomes ".", as opening or listing an empty path fails.
SettingsFile::SettingsFile(std::filesystem::path dataFolder)
    : folder_(dataFolder.empty() ? std::filesystem::path(".") : std::move(dataFolder)), path_(folder_ / kFileName) {}

LoadedSettings SettingsFile::LoadAll() {
  RemoveLeftTempFiles();
  FileRead read = ReadRegularFile(path_, kMaxSettingsBytes);
  std::string fault;
  switch (read.status) {
    case FileRead::Status::Missing:
      // No file yet is a first start, not a fault; a folder that is missing is the saver's to report.
      return {};
    case FileRead::Status::NotRegular:
    case FileRead::Status::Failed:
      // Not read is not corrupt: the progress in it may be whole, so it stays where it is.
      return {{}, path_.string() + " " + read.Reason(kMaxSettingsBytes) + kPlayingFromMemory, false};
    case FileRead::Status::TooLarge:
      fault = read.Reason(kMaxSettingsBytes);
      break;
    case FileRead::Status::Read:
      if (std::optional<SettingsMap> values = ParseSettings(read.bytes, &fault)) {
        return {std::move(*values), std::nullopt, true};
      }
      break;
  }
  return MoveAside(fault);
}

std::string SettingsFile::TempPrefix() const {
  // Hidden, and named for what it is, so that no name a player gives a file is taken for one.
  std::string prefix(1, '.');
  prefix.append(path_.filename().string()).append(".saving-");
  return prefix;
}

bool SettingsFile::IsLeftTempFile(const std::filesystem::directory_entry& entry) const {
  const std::string name = entry.path().filename().string();
  const std::string prefix = TempPrefix();
  // The exact length is tested first: 22 characters of prefix and 6 of suffix make 28, which also
  // keeps the iterators below within the name.
  if (name.size() != prefix.size() + kTempSuffixLength || !name.starts_with(prefix)) return false;
  const bool madeByMkstemp = std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                                         [](unsigned char c) { return std::isalnum(c) != 0; });
  std::error_code ignored;
  return madeByMkstemp && entry.symlink_status(ignored).type() == std::filesystem::file_type::regular;
}

void SettingsFile::RemoveLeftTempFiles() const {
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (IsLeftTempFile(*entry)) std::filesystem::remove(entry->path(), ignored);
  }
}

LoadedSettings SettingsFile::MoveAside(const std::string& fault) const {
  const std::string problem = path_.string() + " " + fault;
  // Starting from file_exists lets the loop begin, and is also the reason reported when every
  // attempt finds its name taken.
  std::error_code moveError = std::make_error_code(std::errc::file_exists);
  for (int attempt = 1; attempt <= kCorruptCopyAttempts && moveError == std::errc::file_exists; ++attempt) {
    const std::filesystem::path aside = folder_ / CorruptCopyName(kFileName, attempt);
    std::error_code ignored;
    // A rename would replace a file that already has the name. Anything but a clear not_found, a
    // dangling link or a failed check included, counts as taken.
    if (std::filesystem::symlink_status(aside, ignored).type() != std::filesystem::file_type::not_found) continue;
    if (std::rename(path_.c_str(), aside.c_str()) != 0) {
      moveError = LastError();
      break;
    }
    // Best effort: should the move be lost to a power cut, the next start moves the file again.
    SyncFolder(folder_);
    return {{}, problem + "; moved aside to " + aside.string() + "; starting from defaults"};
  }
  return {{}, problem + "; it could not be moved aside (" + moveError.message() + ")" + kPlayingFromMemory, false};
}

std::optional<std::string> SettingsFile::SaveAll(const SettingsMap& values) {
  const auto problem = [this](std::string_view what, const std::error_code& error) {
    return path_.string() + " " + std::string(what) + " (" + error.message() + ")";
  };

  const std::string text = FormatSettings(values);
  if (const std::optional<std::string> tooLarge = CheckSettingsSize(text)) {
    return path_.string() + " cannot be written: it " + *tooLarge;
  }
  // mkostemp replaces the X's within this string, so afterwards it holds the real name. Being in
  // the same folder keeps the rename within one file system.
  std::string tempPath = (folder_ / TempPrefix()).string() + std::string(kTempSuffixLength, 'X');
  const int fd = ::mkostemp(tempPath.data(), O_CLOEXEC);
  if (fd < 0) return problem("cannot be written: no temporary file could be made beside it", LastError());

  std::error_code error = WriteAndSync(fd, text);
  if (::close(fd) != 0 && !error) error = LastError();
  if (!error && std::rename(tempPath.c_str(), path_.c_str()) != 0) error = LastError();
  if (error) {
    ::unlink(tempPath.c_str());
    return problem("cannot be written", error);
  }
  // By now the new values have the file's name; what is in doubt is whether the rename survives a
  // power cut.
  if (const std::error_code synced = SyncFolder(folder_)) {
    return problem("was written, but its folder could not be synced", synced);
  }
  return std::nullopt;
}

}  // namespace pellora
