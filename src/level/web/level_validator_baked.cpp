#include "level/level_validator.h"

namespace pellora {

// The browser plays only the levels packed with it, and the build checked every one of them as
// it baked them (cmake/CheckLevels.cmake), so the page carries no second copy of the checks.
std::vector<std::string> ValidateLevelLayout(const GameObject&, const std::string&, const ComponentRegistry&) {
  return {};
}

}  // namespace pellora
