#pragma once

namespace pellora {

class SceneManager;

// The app's scene list, by number.
namespace SceneIndex {
// The ad and analytics services and the splash; the app starts here.
inline constexpr int First = 0;
inline constexpr int Game = 1;
// The ad test screens: through the ad service, and on the ad SDK directly.
inline constexpr int AdTest = 2;
inline constexpr int MediationTest = 3;
}  // namespace SceneIndex

// Which splash the first scene carries.
enum class SplashKind { Interstitial, Native };

void RegisterGameScenes(SceneManager& scenes, SplashKind splash = SplashKind::Interstitial);

}  // namespace pellora
