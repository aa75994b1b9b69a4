#include "platform/core/log.h"

#include <iostream>

namespace pellora {

void Log::Write(std::string_view line) {
  lines_.emplace_back(line);
  if (echo_) std::clog << line << '\n';
}

std::vector<std::string> Log::TakeNewLines() {
  std::vector<std::string> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(readCursor_), lines_.end());
  readCursor_ = lines_.size();
  return fresh;
}

}  // namespace pellora
