#pragma once

#include <string>
#include <vector>

namespace pellora {

class ComponentRegistry;
class GameObject;

// Checks a freshly built level, before any of its components has woken, against what the game
// can play: the layout the path search and the ball motion rely on (docs/level-format.md,
// "Layout rules"), holes to end it, balls of a size that holes catch, every piece active and
// nothing but pieces in it. Each violation is one line naming `source`, the object and what is
// wrong; none means the level can be played. `registry` names component types in messages.
std::vector<std::string> ValidateLevelLayout(const GameObject& root, const std::string& source,
                                             const ComponentRegistry& registry);

}  // namespace pellora
