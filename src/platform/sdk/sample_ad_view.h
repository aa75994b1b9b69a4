#pragma once

#include <string>

#include "platform/core/ref.h"
#include "platform/sdk/ad_type.h"

namespace pellora {

class Button;
class Engine;
class GameObject;
class Text;

// The objects the stand-in network puts on screen, kept across scene loads: UI roots above
// the game's own, so the renderer draws them like any other UI and the automation interface
// can press their buttons by name.
struct SampleAdView {
  Ref<GameObject> root;
  Ref<Text> countdown;
  Ref<Button> close;
};

// A full-screen ad that shields the game from the pointer, with its countdown and a close
// control.
SampleAdView BuildSampleAdView(Engine& engine, AdType kind, const std::string& placement);

// The banner's height, in a UI root's reference units: what the game keeps clear while it shows.
inline constexpr float BannerHeight = 160.0f;

// A bar along the bottom edge of the screen.
Ref<GameObject> BuildBannerView(Engine& engine, const std::string& placement);

// The countdown as the player reads it: whole seconds left, rounded up.
std::string CountdownText(double secondsLeft);

}  // namespace pellora
