#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pellora {

// `text` in double quotes, with control and non-ASCII bytes escaped, for messages about data
// that may hold anything. Only its first kQuotedBytes bytes are shown, then "...": a message
// stays short however long the bad value is.
inline constexpr std::size_t kQuotedBytes = 64;
std::string Quoted(std::string_view text);

// At most `bytes` bytes of `text`, cut at a character's start and marked with "..." when cut.
std::string Shortened(std::string_view text, std::size_t bytes);

}  // namespace pellora
