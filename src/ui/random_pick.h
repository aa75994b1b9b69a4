#pragma once

#include <string>
#include <string_view>

#include "platform/core/random.h"
#include "platform/scene/engine.h"

namespace pellora {

// "<prefix><k>" for k drawn from 1 to `count`, the result panels' picture paths.
inline std::string RandomPicture(Engine& engine, std::string_view prefix, int count) {
  return std::string(prefix) + std::to_string(engine.GetRandom().Range(1, count + 1));
}

// One of `words`, each as likely.
template <typename Words>
std::string_view RandomWord(Engine& engine, const Words& words) {
  return words[static_cast<std::size_t>(engine.GetRandom().Range(0, static_cast<int>(words.size())))];
}

}  // namespace pellora
