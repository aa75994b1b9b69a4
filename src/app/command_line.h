#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/screen.h"
#include "platform/sdk/ad_network_settings.h"

namespace pellora {

// What the player asked for on the command line.
struct CommandLine {
  bool headless = false;
  bool verbose = false;
  bool help = false;
  // Absent: the per-user default, see DefaultDataDir.
  std::optional<std::filesystem::path> dataDir;
  std::filesystem::path resources = PELLORA_RESOURCE_DIR;
  std::optional<std::uint64_t> seed;
  double frameRate = 60.0;
  // Absent: 1080 x 1920 without a window, 540 x 960 for a window.
  std::optional<Screen> screen;
  // In a window: play this automation script instead of the player's input, and write the
  // last frame to `capture` when the session ends.
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> capture;
  // The scene the app starts on: the first scene, or the game or an ad test screen directly.
  int startScene = 0;
  bool nativeSplash = false;
  AdNetworkSettings adNetwork;
  // The analytics SDK's configuration; never written to the log.
  std::string analyticsAppId;
};

// A command line that cannot be followed; main exits with status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Options as "--name value" or "--name=value". Throws UsageError.
CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments);
std::string Usage();

// $XDG_DATA_HOME/pellora/Data, else ~/.local/share/pellora/Data. Throws UsageError when the
// environment names neither.
std::filesystem::path DefaultDataDir();

}  // namespace pellora
