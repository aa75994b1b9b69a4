/*
 * Answers repeated lines from a ring of four entries, overwriting the oldest first.
 */
#include "platform/host/automation_recent_commands.h"

namespace pellora {

const Command& RecentCommands::Parse(std::string_view line) {
  for (std::size_t i = 0; i < kept_; ++i) {
    if (entries_[i].line == line) return entries_[i].command;
  }
  if (line.size() > MaxKeptBytes) return unkept_ = ParseCommand(line);
  Entry& entry = entries_[next_];
  // Parsed before the line is stored, so a line that throws leaves the old entry whole.
  entry.command = ParseCommand(line);
  entry.line = line;
  next_ = (next_ + 1) % entries_.size();
  if (kept_ < entries_.size()) ++kept_;
  return entry.command;
}

}  // namespace pellora
