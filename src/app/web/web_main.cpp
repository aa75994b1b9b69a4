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

// Everything the browser's frames use. Made on the heap and never destroyed: handing the frames
// to the browser unwinds main()'s stack, running the destructors of whatever lives on it.
struct PageGame {
  pellora::LocalStorage storage;
  pellora::Engine engine{ResourceRoot};
  std::optional<pellora::WebHost> host;
};

}  // namespace

int main() {
  using namespace pellora;
  try {
    auto* game = new PageGame;
    Engine& engine = game->engine;
    engine.SetPrefs(
        std::make_unique<SettingsStore>(std::make_unique<TextItemSettings>(game->storage), engine.GetLog()));
    std::error_code error;
    std::filesystem::create_directories(DataFolder, error);
    engine.GetDevice().SetDataFolder(DataFolder);
    // The host is made once the game is built and before its first scene starts.
    GameBoot boot;
    boot.beforeFirstScene = [game](Engine& booted) { game->host.emplace(booted, WebHost::Options{}); };
    BootGame(engine, std::move(boot));
    game->host->Run();
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "pellora: %s\n", failure.what());
    return 1;
  }
  return 0;
}
