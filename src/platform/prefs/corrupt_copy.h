#pragma once

#include <string>
#include <string_view>

namespace pellora {

// Names tried for one corrupt copy before giving up on keeping it.
inline constexpr int kCorruptCopyAttempts = 100;

// The name a corrupt copy of `name` is kept under: "<name>.corrupt-<UTC date and time>", so
// copies never replace one another; attempt 2 and later add "-<attempt>", for a name taken.
std::string CorruptCopyName(std::string_view name, int attempt);

}  // namespace pellora
