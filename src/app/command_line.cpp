#include "app/command_line.h"

#include <charconv>
#include <cstdlib>
#include <utility>

namespace pellora {
namespace {

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

Screen ParseScreen(std::string_view text) {
  constexpr int largest = 16384;
  const std::size_t cross = text.find('x');
  const auto width = cross == std::string_view::npos ? std::nullopt : ParseNumber<int>(text.substr(0, cross));
  const auto height = cross == std::string_view::npos ? std::nullopt : ParseNumber<int>(text.substr(cross + 1));
  if (!width || !height || *width < 1 || *height < 1 || *width > largest || *height > largest) {
    throw UsageError("--screen: expected WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(largest) +
                     ", got \"" + std::string(text) + "\"");
  }
  return {*width, *height};
}

// Takes the option's value: after '=' or the next argument.
class Arguments {
 public:
  explicit Arguments(const std::vector<std::string_view>& arguments) : arguments_(arguments) {}

  bool Next() {
    if (index_ >= arguments_.size()) return false;
    argument_ = arguments_[index_++];
    const std::size_t equals = argument_.find('=');
    name_ = argument_.substr(0, equals);
    hasInlineValue_ = equals != std::string_view::npos;
    inlineValue_ = hasInlineValue_ ? argument_.substr(equals + 1) : std::string_view();
    return true;
  }

  std::string_view Name() const { return name_; }
  std::string_view Whole() const { return argument_; }

  std::string_view Value() {
    if (hasInlineValue_) return inlineValue_;
    if (index_ >= arguments_.size()) throw UsageError(std::string(name_) + " needs a value");
    return arguments_[index_++];
  }

  void NoValue() const {
    if (hasInlineValue_) throw UsageError(std::string(name_) + " takes no value");
  }

 private:
  const std::vector<std::string_view>& arguments_;
  std::size_t index_ = 0;
  std::string_view argument_;
  std::string_view name_;
  bool hasInlineValue_ = false;
  std::string_view inlineValue_;
};

std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  // The base-directory convention says to ignore relative paths.
  std::filesystem::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments) {
  CommandLine options;
  Arguments args(arguments);
  while (args.Next()) {
    const std::string_view name = args.Name();
    if (name == "--headless") {
      args.NoValue();
      options.headless = true;
    } else if (name == "--verbose") {
      args.NoValue();
      options.verbose = true;
    } else if (name == "--help" || name == "-h") {
      args.NoValue();
      options.help = true;
    } else if (name == "--data-dir") {
      const std::string_view value = args.Value();
      if (value.empty()) throw UsageError("--data-dir: the folder name is empty");
      options.dataDir = std::filesystem::path(value);
    } else if (name == "--resources") {
      const std::string_view value = args.Value();
      if (value.empty()) throw UsageError("--resources: the folder name is empty");
      options.resources = std::filesystem::path(value);
    } else if (name == "--seed") {
      const std::string_view value = args.Value();
      options.seed = ParseNumber<std::uint64_t>(value);
      if (!options.seed)
        throw UsageError("--seed: expected a whole number from 0 to 18446744073709551615, got \"" + std::string(value) +
                         "\"");
    } else if (name == "--frame-rate") {
      const std::string_view value = args.Value();
      const auto rate = ParseNumber<double>(value);
      if (!rate || !(*rate > 0.0 && *rate <= 1000.0)) {
        throw UsageError("--frame-rate: expected frames per second above 0 and at most 1000, got \"" +
                         std::string(value) + "\"");
      }
      options.frameRate = *rate;
    } else if (name == "--screen") {
      options.screen = ParseScreen(args.Value());
    } else {
      throw UsageError("unknown option \"" + std::string(args.Whole()) + "\"");
    }
  }
  return options;
}

std::string Usage() {
  return "Usage: pellora [options]\n"
         "\n"
         "  --headless          run with no window, GPU or sound; read automation commands\n"
         "                      (one JSON object per line) on standard input and answer each\n"
         "                      on standard output (see docs/automation.md)\n"
         "  --data-dir DIR      where the player's progress is kept\n"
         "                      (default $XDG_DATA_HOME/pellora/Data, else ~/.local/share/pellora/Data)\n"
         "  --resources DIR     the game's resources (default " PELLORA_RESOURCE_DIR
         ")\n"
         "  --seed N            seed of the game's random numbers\n"
         "  --frame-rate N      frames per second of the headless host (default 60)\n"
         "  --screen WxH        screen size in pixels (default 1080x1920)\n"
         "  --verbose           echo the game's log to standard error\n"
         "  --help              show this and exit\n";
}

std::filesystem::path DefaultDataDir() {
  if (auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *dataHome / "pellora" / "Data";
  if (auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "share" / "pellora" / "Data";
  throw UsageError("no data folder: neither XDG_DATA_HOME nor HOME is set to an absolute path; pass --data-dir");
}

}  // namespace pellora
