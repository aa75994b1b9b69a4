#include "platform/core/log.h"

#include <cstdio>

namespace pellora {

void Log::Write(std::string_view line) {
  lines_.emplace_back(line);
  // Through stdio rather than a stream: the web build carries no iostreams.
  if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

std::vector<std::string> Log::TakeNewLines() {
  std::vector<std::string> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(readCursor_), lines_.end());
  readCursor_ = lines_.size();
  return fresh;
}

}  // namespace pellora
