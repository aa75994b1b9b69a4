// The game's entry: read the command line, boot the engine on the game scene, run a host.
//
//   1. Command line and folders
//   2. Boot: settings, component types, scenes, the game scene
//   3. The host loop

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/command_line.h"
#include "app/state_dump.h"
#include "level/game_manager.h"
#include "platform/host/automation_session.h"
#include "platform/host/headless_host.h"
#include "platform/prefs/settings_file.h"
#include "platform/prefs/settings_store.h"
#include "platform/scene/engine.h"
#include "progress/player_data.h"
#include "scenes/component_types.h"
#include "scenes/game_scenes.h"

namespace pellora {
namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

int Play(const CommandLine& options, const std::filesystem::path& dataDir) {
  Engine engine(options.resources);
  engine.GetLog().SetEcho(options.verbose);
  if (options.seed) engine.GetRandom().Seed(*options.seed);
  engine.SetPrefs(std::make_unique<SettingsStore>(std::make_unique<SettingsFile>(dataDir), engine.GetLog()));
  RegisterGameComponents(engine.GetResources().Registry());
  RegisterGameScenes(engine.Scenes());
  engine.Scenes().LoadSceneNow(SceneIndex::Game);

  if (GameManager::Instance() == nullptr) {
    std::cerr << "pellora: the game scene did not start";
    if (!engine.GetLog().Lines().empty()) std::cerr << ": " << engine.GetLog().Lines().back();
    std::cerr << '\n';
    return ExitFailure;
  }

  if (!options.headless) {
    std::cerr << "No window host yet: running headless on level " << PlayerData::GetInstance().CurLevel() << '\n';
  }
  HeadlessHost host(engine, {1.0 / options.frameRate, options.screen});
  AutomationSession session(host);
  session.SetGameState(WriteGameState);
  return session.Run(std::cin, std::cout);
}

int Main(const std::vector<std::string_view>& arguments) {
  CommandLine options;
  std::filesystem::path dataDir;
  try {
    options = ParseCommandLine(arguments);
    if (options.help) {
      std::cout << Usage();
      return 0;
    }
    std::error_code missing;
    if (!std::filesystem::is_directory(options.resources, missing)) {
      throw UsageError("--resources: no such folder: " + options.resources.string());
    }
    dataDir = options.dataDir ? *options.dataDir : DefaultDataDir();
  } catch (const UsageError& error) {
    std::cerr << "pellora: " << error.what() << "\nTry 'pellora --help'.\n";
    return ExitUsage;
  }

  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  if (error || !std::filesystem::is_directory(dataDir, error)) {
    std::cerr << "pellora: cannot create the data folder " << dataDir.string() << ": "
              << (error ? error.message() : "a file of that name is in the way") << '\n';
    return ExitFailure;
  }
  try {
    return Play(options, dataDir);
  } catch (const std::exception& failure) {
    std::cerr << "pellora: " << failure.what() << '\n';
    return ExitFailure;
  }
}

}  // namespace
}  // namespace pellora

int main(int argc, char** argv) { return pellora::Main(std::vector<std::string_view>(argv + 1, argv + argc)); }
