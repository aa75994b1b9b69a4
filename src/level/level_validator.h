#pragma once

#include <string>
#include <vector>

namespace pellora {

class GameObject;

// Checks a freshly built level against the layout the path search and the ball motion rely
// on (docs/level-format.md, "Layout rules"). Each violation is one line naming `source`, the
// object and what is wrong; none means the level can be played.
std::vector<std::string> ValidateLevelLayout(const GameObject& root, const std::string& source);

}  // namespace pellora
