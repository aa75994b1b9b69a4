#pragma once

namespace pellora {

class SceneManager;

// The app's scene list, by number.
namespace SceneIndex {
inline constexpr int Game = 1;
}

void RegisterGameScenes(SceneManager& scenes);

}  // namespace pellora
