#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pellora {

// The debug log. Lines are kept so that tests and the automation interface can read them back;
// a host may also echo them to a stream.
class Log {
 public:
  void Write(std::string_view line);

  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines written since the last call, for readers that poll.
  std::vector<std::string> TakeNewLines();
  void SetEcho(bool echo) { echo_ = echo; }

 private:
  std::vector<std::string> lines_;
  std::size_t readCursor_ = 0;
  bool echo_ = false;
};

}  // namespace pellora
