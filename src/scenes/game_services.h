#pragma once

#include <string>

#include "platform/sdk/ad_network_settings.h"

namespace pellora {

class Engine;

// What the platform's SDKs are set up with for this game.
struct GameServiceSettings {
  AdNetworkSettings adNetwork;
  // The app's identifier with the analytics service; never written to the log.
  std::string analyticsAppId;
};

// Installs the stand-ins for the ad-mediation SDK, serving the game's placements, and for the
// analytics SDK. An app installs them once, before it loads the first scene.
void InstallGameServices(Engine& engine, GameServiceSettings settings = {});

}  // namespace pellora
