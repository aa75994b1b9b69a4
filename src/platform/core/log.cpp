#include "platform/core/log.h"

#include <algorithm>
#include <cstdio>

namespace pellora {

void Log::Write(std::string_view line) {
  if (lines_.size() == capacity_) lines_.pop_front();
  lines_.emplace_back(line);
  ++written_;
  // Through stdio rather than a stream: the web build carries no iostreams.
  if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

std::vector<std::string> Log::LinesSince(std::size_t mark) const {
  const std::size_t firstKept = written_ - lines_.size();
  const std::size_t skip = std::min(lines_.size(), std::max(mark, firstKept) - firstKept);
  return {lines_.begin() + static_cast<std::ptrdiff_t>(skip), lines_.end()};
}

std::vector<std::string> Log::TakeNewLines() {
  const std::size_t firstKept = written_ - lines_.size();
  std::vector<std::string> fresh;
  if (readMark_ < firstKept) fresh.push_back("Log: " + std::to_string(firstKept - readMark_) + " lines dropped unread");
  for (std::string& line : LinesSince(readMark_)) fresh.push_back(std::move(line));
  readMark_ = written_;
  return fresh;
}

}  // namespace pellora
