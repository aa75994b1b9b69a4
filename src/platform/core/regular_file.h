#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

namespace pellora {

// A file read whole, or why it was not. Only a regular file is read: a FIFO would block, and a
// device such as /dev/zero would never end. Nothing past `maxBytes` is read.
struct FileRead {
  enum class Status { Read, Missing, NotRegular, TooLarge, Failed };

  Status status = Status::Failed;
  std::string bytes;
  // Why it failed, for Failed.
  std::error_code error;

  // "no such file", "is not a regular file", ...: what happened, for a message.
  std::string Reason(std::size_t maxBytes) const;
};

FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace pellora
