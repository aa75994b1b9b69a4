/*
 * Cuts each line to the limit, echoes it to stderr if asked, and queues it for readers that poll.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <iterator>
#include <utility>

#include "platform/core/quoted.h"

namespace pellora {

void Log::Write(std::string_view line) {
  std::string kept = Shortened(line, MaxLineBytes);
  // Through stdio rather than a stream: the web build carries no iostreams.
  if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(kept.size()), kept.data());
  lines_.Add(std::move(kept));
}

std::vector<std::string> Log::TakeNewLines() {
  RecentItems<std::string>::Taken fresh = lines_.TakeNew();
  if (fresh.dropped == 0) return std::move(fresh.items);
  // The count leads because the lost lines are the oldest: with room for 3 and 5 written unread,
  // it says 2, then the 3 follow.
  std::vector<std::string> lines{"Log: " + std::to_string(fresh.dropped) + " lines dropped unread"};
  lines.insert(lines.end(), std::make_move_iterator(fresh.items.begin()), std::make_move_iterator(fresh.items.end()));
  return lines;
}

}  // namespace pellora
