// The game's entry in a browser page: the resources come packed with the build, the settings
// live in the page's local storage, and the browser drives the frames.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "platform/device/device.h"
#include "platform/host/web/local_storage.h"
#include "platform/host/web/web_host.h"
#include "platform/prefs/settings_store.h"
#include "platform/prefs/text_item_settings.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "scenes/game_boot.h"

namespace {

// Where the build's package puts the resources, and the in-memory folder the analytics
// stand-in writes its lines to.
constexpr const char* ResourceRoot = "/resources";
constexpr const char* DataFolder = "/data";

}  // namespace

int main() {
  using namespace pellora;
  try {
    LocalStorage storage;
    Engine engine(ResourceRoot);
    engine.SetPrefs(std::make_unique<SettingsStore>(std::make_unique<TextItemSettings>(storage), engine.GetLog()));
    std::error_code error;
    std::filesystem::create_directories(DataFolder, error);
    engine.GetDevice().SetDataFolder(DataFolder);
    // The host is made once the game is built and before its first scene starts.
    std::optional<WebHost> host;
    GameBoot boot;
    boot.beforeFirstScene = [&host](Engine& booted) { host.emplace(booted, WebHost::Options{}); };
    BootGame(engine, std::move(boot));
    host->Run();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "pellora: %s\n", failure.what());
    return 1;
  }
  return 0;
}
