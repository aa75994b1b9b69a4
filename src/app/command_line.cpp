/*
 * Turns the argument list into a CommandLine, or throws a UsageError that says which option was
 * refused. A cursor walks the arguments and splits each at its first '='; the main loop handles
 * the general options and offers other names to the ad-network parser before rejecting them. Rules
 * that join several options are checked after the loop, so their order does not matter, and when
 * an option is repeated its last value stands. The usage text and the default data folder are
 * worked out apart from the parsing.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <utility>

#include "platform/core/quoted.h"
#include "scenes/game_scenes.h"

namespace pellora {
namespace {

// Accepts only text that is a number from end to end: from_chars must succeed and stop exactly at
// the end. So "12px", " 5", "+5" and an empty text all give nothing, and so does a number too
// large for T.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

Screen ParseScreen(std::string_view text) {
  constexpr int largest = 16384;
  // The first 'x' splits the text: "1080x1920" gives 1080 and 1920. In "10x20x30" the height text
  // is "20x30", which ParseNumber refuses, and "1080x" fails on its empty height.
  const std::size_t cross = text.find('x');
  const auto width = cross == std::string_view::npos ? std::nullopt : ParseNumber<int>(text.substr(0, cross));
  const auto height = cross == std::string_view::npos ? std::nullopt : ParseNumber<int>(text.substr(cross + 1));
  // The tests for a missing number come first, because the later ones dereference the optionals.
  if (!width || !height || *width < 1 || *height < 1 || *width > largest || *height > largest) {
    throw UsageError("--screen: expected WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(largest) + ", got " +
                     Quoted(text));
  }
  return {*width, *height};
}

double ParseSeconds(std::string_view option, std::string_view text) {
  const auto seconds = ParseNumber<double>(text);
  // The range is tested in negated form so that NaN, which from_chars reads from "nan", is refused
  // too: every ordered comparison with NaN is false. "inf" fails the upper bound.
  if (!seconds || !(*seconds >= 0.0 && *seconds <= 3600.0)) {
    throw UsageError(std::string(option) + ": expected seconds from 0 to 3600, got " + Quoted(text));
  }
  return *seconds;
}

// The ad network's settings; false when the option is not one of them.
bool ParseAdOption(std::string_view name, const std::function<std::string_view()>& value, AdNetworkSettings& ads) {
  // `value` is called only inside a matching branch, because it may consume the next argument or
  // throw. An unknown name must cause neither, so that the caller can report it as unknown.
  if (name == "--ad-fill-rate") {
    const std::string_view text = value();
    const auto rate = ParseNumber<float>(text);
    // Negated for the same reason as in ParseSeconds: NaN must not pass as a rate.
    if (!rate || !(*rate >= 0.0f && *rate <= 1.0f)) {
      throw UsageError("--ad-fill-rate: expected a number from 0 to 1, got " + Quoted(text));
    }
    ads.fillRate = *rate;
  } else if (name == "--ad-fill-delay") {
    // Both ends of the range get the same number, so "--ad-fill-delay 1.5" makes the delay a fixed
    // 1.5 seconds.
    ads.fillDelayMin = ads.fillDelayMax = ParseSeconds(name, value());
  } else if (name == "--ad-init-delay") {
    ads.initDelay = ParseSeconds(name, value());
  } else if (name == "--ad-seconds") {
    ads.adSeconds = ParseSeconds(name, value());
  } else if (name == "--ad-reward-order") {
    const std::string_view text = value();
    if (text != "before-close" && text != "after-close") {
      throw UsageError("--ad-reward-order: expected before-close or after-close, got " + Quoted(text));
    }
    // Only the two accepted words get this far, so anything but "before-close" is "after-close".
    ads.rewardOrder = text == "before-close" ? RewardOrder::BeforeClose : RewardOrder::AfterClose;
  } else {
    return false;
  }
  return true;
}

// Takes the option's value: after '=' or the next argument.
class Arguments {
 public:
  explicit Arguments(const std::vector<std::string_view>& arguments) : arguments_(arguments) {}

  // Steps to the next option and splits it. It shares `index_` with Value, so an argument already
  // taken as a value is not read again as an option.
  bool Next() {
    if (index_ >= arguments_.size()) return false;
    argument_ = arguments_[index_++];
    const std::size_t equals = argument_.find('=');
    // Without '=' `equals` is npos, and substr then takes the whole argument as the name.
    name_ = argument_.substr(0, equals);
    hasInlineValue_ = equals != std::string_view::npos;
    // Only the first '=' splits, so "--data-dir=a=b" has the value "a=b".
    inlineValue_ = hasInlineValue_ ? argument_.substr(equals + 1) : std::string_view();
    return true;
  }

  std::string_view Name() const { return name_; }
  std::string_view Whole() const { return argument_; }

  // An inline value wins even when empty: "--script=" yields an empty text and leaves the next
  // argument alone. Otherwise the next argument is taken whatever it looks like, so "--seed
  // --verbose" tries "--verbose" as the seed. Call it once per option, since a second call could
  // consume another argument.
  std::string_view Value() {
    if (hasInlineValue_) return inlineValue_;
    if (index_ >= arguments_.size()) throw UsageError(std::string(name_) + " needs a value");
    return arguments_[index_++];
  }

  // Refuses "--headless=yes". A separate "yes" is left for the next round, where it fails as an
  // unknown option.
  void NoValue() const {
    if (hasInlineValue_) throw UsageError(std::string(name_) + " takes no value");
  }

 private:
  // A reference, not a copy: the caller's vector must outlive this object, and the views handed
  // out point into the caller's text.
  const std::vector<std::string_view>& arguments_;
  std::size_t index_ = 0;
  std::string_view argument_;
  std::string_view name_;
  bool hasInlineValue_ = false;
  std::string_view inlineValue_;
};

std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // An unset and an empty variable count alike; the null test must come first, as the second one
  // reads through the pointer.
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
      // Reached by "--data-dir=" or by an empty argument after the option; the other path options
      // have the same check.
      if (value.empty()) throw UsageError("--data-dir: the folder name is empty");
      options.dataDir = std::filesystem::path(value);
    } else if (name == "--resources") {
      const std::string_view value = args.Value();
      if (value.empty()) throw UsageError("--resources: the folder name is empty");
      options.resources = std::filesystem::path(value);
    } else if (name == "--seed") {
      const std::string_view value = args.Value();
      // The type is unsigned, so from_chars refuses a minus sign: "-1" is an error and does not
      // wrap round to a huge seed.
      options.seed = ParseNumber<std::uint64_t>(value);
      if (!options.seed) {
        throw UsageError("--seed: expected a whole number from 0 to 18446744073709551615, got " + Quoted(value));
      }
    } else if (name == "--frame-rate") {
      const std::string_view value = args.Value();
      const auto rate = ParseNumber<double>(value);
      // A frame runs every fixed step its length holds: below one frame a second, one frame
      // could run for hours.
      if (!rate || !(*rate >= 1.0 && *rate <= 1000.0)) {
        throw UsageError("--frame-rate: expected frames per second from 1 to 1000, got " + Quoted(value));
      }
      options.frameRate = *rate;
    } else if (name == "--screen") {
      options.screen = ParseScreen(args.Value());
    } else if (name == "--script") {
      const std::string_view value = args.Value();
      if (value.empty()) throw UsageError("--script: the file name is empty");
      options.script = std::filesystem::path(value);
    } else if (name == "--capture") {
      const std::string_view value = args.Value();
      if (value.empty()) throw UsageError("--capture: the file name is empty");
      options.capture = std::filesystem::path(value);
    } else if (name == "--scene") {
      const std::string_view value = args.Value();
      const auto scene = ParseNumber<int>(value);
      // The bounds come from SceneIndex but the message spells them out, so change the two
      // together.
      if (!scene || *scene < SceneIndex::First || *scene > SceneIndex::MediationTest) {
        throw UsageError("--scene: expected a scene number from 0 to 3, got " + Quoted(value));
      }
      options.startScene = *scene;
    } else if (name == "--splash") {
      const std::string_view value = args.Value();
      if (value != "interstitial" && value != "native") {
        throw UsageError("--splash: expected interstitial or native, got " + Quoted(value));
      }
      options.nativeSplash = value == "native";
    } else if (name == "--ad-init-fails") {
      args.NoValue();
      options.adNetwork.initFails = true;
    } else if (name == "--analytics-app-id") {
      options.analyticsAppId = std::string(args.Value());
    } else if (!ParseAdOption(
                   name, [&args] { return args.Value(); }, options.adNetwork)) {
      // Quotes the argument whole, with any '=' part, so the player sees it as typed.
      throw UsageError("unknown option " + Quoted(args.Whole()));
    }
  }
  // Has to wait until all arguments are read, since --headless may come after --script. If both
  // file options are given, the message names --script.
  if (options.headless && (options.script || options.capture)) {
    throw UsageError(std::string(options.script ? "--script" : "--capture") +
                     " plays in a window; with --headless the script comes on standard input");
  }
  return options;
}

// Ranges and defaults are written out by hand here, so a change to the parser or to CommandLine
// needs one here too. The resource folder is the exception: it comes from the same macro as the
// default in CommandLine.
std::string Usage() {
  return "Usage: pellora [options]\n"
         "\n"
         "Plays in a 540 x 960 window; swipe with the mouse to roll the ball.\n"
         "\n"
         "  --headless          run with no window, GPU or sound; read automation commands\n"
         "                      (one JSON object per line) on standard input and answer each\n"
         "                      on standard output (see docs/automation.md)\n"
         "  --data-dir DIR      where the player's progress is kept\n"
         "                      (default $XDG_DATA_HOME/pellora/Data, else ~/.local/share/pellora/Data)\n"
         "  --resources DIR     the game's resources (default " PELLORA_RESOURCE_DIR
         ")\n"
         "  --seed N            seed of the game's random numbers\n"
         "  --frame-rate N      frames per second of the headless host, 1 to 1000 (default 60)\n"
         "  --screen WxH        screen size in pixels (default 1080x1920 headless, a 540x960 window)\n"
         "  --script FILE       in the window, play the automation commands of FILE (as --headless\n"
         "                      reads them) instead of the mouse and keys, then close\n"
         "  --capture FILE      in the window, save the last frame shown as a PNG when the game ends\n"
         "  --scene N           start on scene N: 0 the splash (default), 1 the game, 2 and 3 the\n"
         "                      ad test screens\n"
         "  --splash KIND       the first scene's splash: interstitial (default) or native\n"
         "  --ad-fill-rate R    the stand-in ad network's chance to fill a request, 0 to 1 (default 1)\n"
         "  --ad-fill-delay S   seconds until a request fills (default 0.5 to 2, drawn each time)\n"
         "  --ad-init-delay S   seconds the ad network takes to start (default 0.5)\n"
         "  --ad-init-fails     the ad network reports its start as failed and never fills\n"
         "  --ad-seconds S      how long a sample ad runs (default 5)\n"
         "  --ad-reward-order O when a watched video's reward is reported: before-close (default)\n"
         "                      or after-close\n"
         "  --analytics-app-id ID  the app's identifier with the analytics service\n"
         "  --verbose           echo the game's log to standard error\n"
         "  --help              show this and exit\n"
         "\n"
         "Controls in the window:\n"
         "  swipe with the mouse     roll the ball that way\n"
         "  arrow keys, W A S D      roll the ball that way, as a swipe does (W up, A left,\n"
         "                           S down, D right)\n"
         "  Escape                   pause; Escape again, or tap to start, plays on\n"
         "  P                        save a screenshot in ScreenShot, beside the data folder\n";
}

std::filesystem::path DefaultDataDir() {
  // HOME is asked only when this variable gives nothing. With XDG_DATA_HOME=/srv/d the result is
  // /srv/d/pellora/Data; with the relative value "d" it is skipped and HOME decides. The path is
  // only put together here, not created.
  if (auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME")) return *dataHome / "pellora" / "Data";
  if (auto home = AbsoluteFromEnvironment("HOME")) return *home / ".local" / "share" / "pellora" / "Data";
  throw UsageError("no data folder: neither XDG_DATA_HOME nor HOME is set to an absolute path; pass --data-dir");
}

}  // namespace pellora
