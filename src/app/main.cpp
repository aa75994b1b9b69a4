// The game's entry: read the command line, boot the engine on the first scene, run a host.
//
//   1. Command line and folders
//   2. Boot: settings, the SDK stand-ins, component types, scenes, the first scene
//   3. The host loop

#include <cerrno>
#include <csignal>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/command_line.h"
#include "platform/audio/audio_player.h"
#include "platform/core/quoted.h"
#include "platform/core/random.h"
#include "platform/device/device.h"
#include "platform/host/automation_session.h"
#if PELLORA_DESKTOP
#include "platform/host/desktop/desktop_host.h"
#endif
#include "platform/audio/silent_backend.h"
#include "platform/host/headless_host.h"
#include "platform/prefs/settings_file.h"
#include "platform/prefs/settings_store.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "scenes/game_boot.h"
#include "scenes/state_dump.h"

namespace pellora {
namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

// Opened before the data folder is made, so that a script that cannot be read leaves nothing behind.
bool OpenScript(const std::filesystem::path& path, std::ifstream& script) {
  std::error_code ignored;
  std::string why;
  if (std::filesystem::is_directory(path, ignored)) {
    why = "it is a folder";
  } else {
    errno = 0;
    script.open(path);
    if (script) return true;
    why = errno != 0 ? std::generic_category().message(errno) : "it cannot be opened";
  }
  std::cerr << "pellora: --script: cannot read " << path.string() << ": " << why << '\n';
  return false;
}

#if PELLORA_DESKTOP
int PlayInWindow(Engine& engine, const CommandLine& options, std::istream& script) {
  try {
    DesktopHost::Options windowOptions;
    if (options.screen) windowOptions.window = *options.screen;
    DesktopHost window(engine, windowOptions);
    int status = 0;
    if (options.script) {
      // The script's frames are drawn in the window, each of the fixed length a script needs
      // to give the same result every time.
      HeadlessHost host(engine, {1.0 / options.frameRate, window.FramebufferSize()});
      AutomationSession session(host);
      session.SetGameState(WriteGameState);
      status = session.Run(script, std::cout);
    } else {
      window.Run();
    }
    if (options.capture) engine.GetDevice().CaptureScreenshot(*options.capture, engine.GetScreen());
    return status;
  } catch (const DisplayError& error) {
    std::cerr << "pellora: " << error.what() << "\nIs a display attached (DISPLAY or WAYLAND_DISPLAY)? "
              << "To play without a window, run 'pellora --headless'.\n";
    return ExitFailure;
  }
}
#else
int PlayInWindow(Engine& /*engine*/, const CommandLine& /*options*/, std::istream& /*script*/) {
  std::cerr << "pellora: this build has no window host; run 'pellora --headless'\n";
  return ExitUsage;
}
#endif

// A scene that could not be built is left empty; the first scene's services move to the
// scene kept across loads.
bool SceneStarted(Engine& engine) {
  for (const Scene* scene : engine.Scenes().AllScenes()) {
    if (!scene->Roots().empty()) return true;
  }
  return false;
}

int Play(const CommandLine& options, const std::filesystem::path& dataDir, std::istream& script) {
  Engine engine(options.resources);
  engine.GetLog().SetEcho(options.verbose);
  if (options.seed) engine.GetRandom().Seed(*options.seed);
  engine.SetPrefs(std::make_unique<SettingsStore>(std::make_unique<SettingsFile>(dataDir), engine.GetLog()));
  engine.GetDevice().SetDataFolder(dataDir);
  GameBoot boot;
  boot.services = GameServiceSettings{options.adNetwork, options.analyticsAppId};
  boot.splash = options.nativeSplash ? SplashKind::Native : SplashKind::Interstitial;
  boot.firstScene = options.startScene;
  BootGame(engine, std::move(boot));

  if (!SceneStarted(engine)) {
    std::cerr << "pellora: scene " << options.startScene << " did not start";
    if (!engine.GetLog().Lines().empty()) std::cerr << ": " << engine.GetLog().Lines().back();
    std::cerr << '\n';
    return ExitFailure;
  }

  if (!options.headless) return PlayInWindow(engine, options, script);
  // No sound device and no picture headless: what plays is still recorded for the state dump.
  engine.Audio().SetBackend(std::make_unique<SilentBackend>());
  engine.SetFramesShown(false);
  HeadlessHost host(engine, {1.0 / options.frameRate, options.screen.value_or(Screen{})});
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
      throw UsageError("--resources: no such folder: " + Quoted(options.resources.string()));
    }
    dataDir = options.dataDir ? *options.dataDir : DefaultDataDir();
  } catch (const UsageError& error) {
    std::cerr << "pellora: " << error.what() << "\nTry 'pellora --help'.\n";
    return ExitUsage;
  }
  std::ifstream script;
  if (options.script && !OpenScript(*options.script, script)) return ExitUsage;

  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  if (error || !std::filesystem::is_directory(dataDir, error)) {
    std::cerr << "pellora: cannot create the data folder " << dataDir.string() << ": "
              << (error ? error.message() : "a file of that name is in the way") << '\n';
    return ExitFailure;
  }
  try {
    return Play(options, dataDir, script);
  } catch (const std::exception& failure) {
    std::cerr << "pellora: " << failure.what() << '\n';
    return ExitFailure;
  }
}

}  // namespace
}  // namespace pellora

int main(int argc, char** argv) {
  // A save past the file size limit (ulimit -f) then fails like a full disk, which the settings
  // store survives, instead of killing the game.
  std::signal(SIGXFSZ, SIG_IGN);
  return pellora::Main(std::vector<std::string_view>(argv + 1, argv + argc));
}
