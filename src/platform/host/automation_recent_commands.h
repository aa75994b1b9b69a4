#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/host/automation_command.h"

namespace pellora {

// The commands of the last few lines read. A script watching a move sends the same few lines
// again and again ("advance 6 frames", "state"), and each would cost a JSON parse.
class RecentCommands {
 public:
  // As ParseCommand, which it calls only for a line not among the last few; throws CommandError.
  const Command& Parse(std::string_view line);

 private:
  // Longer lines are rare, and not kept.
  static constexpr std::size_t MaxKeptBytes = 256;
  struct Entry {
    std::string line;
    Command command;
  };
  std::array<Entry, 4> entries_;
  std::size_t kept_ = 0;
  std::size_t next_ = 0;
  // Where a line too long to keep is parsed.
  Command unkept_;
};

}  // namespace pellora
