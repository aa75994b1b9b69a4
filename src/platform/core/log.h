#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/recent_items.h"

namespace pellora {

// The debug log. The most recent lines are kept so that tests and the automation interface can
// read them back; older ones go, so a long session's memory does not grow with its log. A host
// may also echo every line to a stream.
class Log {
 public:
  // Far more than a frame writes, and than a script's commands write between two looks.
  static constexpr std::size_t DefaultCapacity = 4096;
  // A line is kept and echoed cut to this, since it may quote outside text: far more than any
  // message of the game's own.
  static constexpr std::size_t MaxLineBytes = 2048;

  explicit Log(std::size_t capacity = DefaultCapacity) : lines_(capacity) {}

  void Write(std::string_view line);

  // The kept lines, oldest first.
  const std::deque<std::string>& Lines() const { return lines_.Items(); }
  // How many lines were ever written, kept or not: a mark for LinesSince.
  std::size_t Written() const { return lines_.Added(); }
  // The kept lines written after the mark.
  std::vector<std::string> LinesSince(std::size_t mark) const { return lines_.Since(mark); }
  // The lines written since the last call, for readers that poll. Lines that went before they
  // were read are counted in a first line of their own.
  std::vector<std::string> TakeNewLines();
  void SetEcho(bool echo) { echo_ = echo; }

 private:
  RecentItems<std::string> lines_;
  bool echo_ = false;
};

}  // namespace pellora
