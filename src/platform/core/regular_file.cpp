/*
 * Reads a file whole through POSIX calls, giving its bytes or a status that tells why not. The
 * path is opened first and the open descriptor examined after, so the checks and the reads concern
 * the same file even if the path is replaced meanwhile. Bytes are left in the result only when the
 * status is Read.
 */
#include "platform/core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace pellora {
namespace {

// Call it straight after the failing call, before another can change errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Closes the descriptor however the read ends.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

// Pass the limit given to the read, as the result does not keep it.
std::string FileRead::Reason(std::size_t maxBytes) const {
  switch (status) {
    case Status::Read:
      return "was read";
    case Status::Missing:
      return "no such file";
    case Status::NotRegular:
      return "is not a regular file";
    case Status::TooLarge:
      return "is larger than " + std::to_string(maxBytes) + " bytes";
    case Status::Failed:
      break;
  }
  return "cannot be read (" + error.message() + ")";
}

FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
  FileRead result;
  // Non-blocking, so that opening a FIFO does not wait for a writer before it is refused.
  const Descriptor descriptor{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
  if (descriptor.fd < 0) {
    result.error = LastError();
    // The second code means that a part of the path is not a directory, as in a.txt/b, so nothing
    // can exist there.
    const bool missing =
        result.error == std::errc::no_such_file_or_directory || result.error == std::errc::not_a_directory;
    result.status = missing ? FileRead::Status::Missing : FileRead::Status::Failed;
    return result;
  }
  struct stat info = {};
  if (::fstat(descriptor.fd, &info) != 0) {
    // The status is still Failed, its initial value.
    result.error = LastError();
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.status = FileRead::Status::NotRegular;
    return result;
  }
  if (static_cast<std::size_t>(info.st_size) > maxBytes) {
    result.status = FileRead::Status::TooLarge;
    return result;
  }
  // Only spares regrowth: the loop reads to the end of the file whatever size was measured.
  result.bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[16384] = {};
  for (;;) {
    const ssize_t count = ::read(descriptor.fd, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      // A signal came before any byte was read, so nothing is lost by trying again.
      if (errno == EINTR) continue;
      result.error = LastError();
      result.bytes.clear();
      return result;
    }
    // The file may have grown since it was measured.
    if (result.bytes.size() + static_cast<std::size_t>(count) > maxBytes) {
      result.status = FileRead::Status::TooLarge;
      result.bytes.clear();
      return result;
    }
    result.bytes.append(buffer, static_cast<std::size_t>(count));
  }
  result.status = FileRead::Status::Read;
  return result;
}

}  // namespace pellora
