/*
 * Turns one line of JSON text into a typed Command, or throws CommandError with a message meant
 * for the script's writer. ParseCommand checks the line's size, its JSON and its "cmd" name, then
 * Parse picks the reader for that name. The readers draw their values through Fields, which checks
 * type and range and puts the command's name before each message. Nothing is carried out here, and
 * checks that need the running game, such as whether a point is on the screen, are left to whoever
 * executes the command.
 */
#include "platform/host/automation_command.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

#include "platform/core/json.h"
#include "platform/core/json_reader.h"
#include "platform/core/quoted.h"
#include "platform/host/automation_json.h"
#include "platform/sdk/ad_network_settings.h"

namespace pellora {
namespace {

// Size and nesting limits handed to the JSON reader.
constexpr JsonLimits kCommandLimits{MaxLineBytes, MaxLineDepth};

std::string Quote(std::string_view name) { return std::string("\"").append(name).append("\""); }

// The command's fields, checked against what it accepts.
class Fields {
 public:
  // Keeps a reference to the object, which must outlive this; the name is copied.
  Fields(const Json& object, std::string command) : object_(object), command_(std::move(command)) {}

  // Refuses misspelt or misplaced fields instead of ignoring them. "cmd" is exempt since every
  // command has it, so an empty list means no further fields.
  void AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const auto& [key, value] : object_.items()) {
      if (key == "cmd") continue;
      bool known = false;
      for (std::string_view name : names) known = known || key == name;
      if (!known) Fail("unknown field " + Quoted(key));
    }
  }

  bool Has(std::string_view name) const { return object_.contains(name); }

  // Fail does not return, so the dereference below is reached only with a found field.
  const Json& Get(std::string_view name) const {
    const auto found = object_.find(name);
    if (found == object_.end()) Fail("missing field " + Quote(name));
    return *found;
  }

  // Both bounds are inclusive, and high must not be negative because it is cast to unsigned. A
  // number written as 5.0 is refused, since it is not stored as an integer.
  std::int64_t WholeNumber(std::string_view name, std::int64_t low, std::int64_t high) const {
    const Json& value = Get(name);
    // Values above the signed range are caught while still unsigned: 18446744073709551615 read as
    // std::int64_t would become -1 and be judged by the wrong value.
    const bool fits = value.is_number_integer() &&
                      !(value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(high));
    if (!fits || value.get<std::int64_t>() < low || value.get<std::int64_t>() > high) {
      Fail(Quote(name) + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
           ", got " + JsonSummary(value));
    }
    return value.get<std::int64_t>();
  }

  // Whole numbers are accepted too and read as double.
  double NonNegativeNumber(std::string_view name) const {
    const Json& value = Get(name);
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0.0) {
      Fail(Quote(name) + " must be a number of at least 0, got " + JsonSummary(value));
    }
    return value.get<double>();
  }

  std::string Text(std::string_view name) const {
    const Json& value = Get(name);
    if (!value.is_string() || value.get<std::string>().empty()) {
      Fail(Quote(name) + " must be a non-empty string, got " + JsonSummary(value));
    }
    return value.get<std::string>();
  }

  // [x, y] in screen pixels.
  Vector3 Point(std::string_view name) const {
    const Json& value = Get(name);
    const bool isPair = value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
    constexpr double largest = std::numeric_limits<float>::max();
    // Checked as doubles before narrowing, since 1e39 does not fit a float. The negated comparison
    // would also refuse a NaN.
    if (!isPair || !(std::fabs(value[0].get<double>()) <= largest) || !(std::fabs(value[1].get<double>()) <= largest)) {
      Fail(Quote(name) + " must be a screen point [x, y], got " + JsonSummary(value));
    }
    return {value[0].get<float>(), value[1].get<float>(), 0.0f};
  }

  // Finds the entry whose name equals the string exactly, case included. On no match, or a value
  // that is not a string, the error lists the table's names in order.
  template <typename T, std::size_t N>
  T Named(std::string_view name, const std::array<EnumName<T>, N>& table) const {
    const Json& value = Get(name);
    if (value.is_string()) {
      for (const EnumName<T>& entry : table) {
        if (value.get<std::string>() == entry.name) return entry.value;
      }
    }
    std::string choices;
    for (const EnumName<T>& entry : table) choices += (choices.empty() ? "" : ", ") + std::string(entry.name);
    Fail(Quote(name) + " must be one of " + choices + ", got " + JsonSummary(value));
  }

  // Being noreturn, it lets the methods above use a value after a failed check without a further
  // branch, and lets Named end without a return.
  [[noreturn]] void Fail(const std::string& what) const { throw CommandError(command_ + ": " + what); }

 private:
  const Json& object_;
  std::string command_;
};

Command ParseAdvance(const Fields& fields) {
  fields.AllowOnly({"frames", "seconds"});
  // Equal answers mean both fields or neither, and each case is refused.
  if (fields.Has("frames") == fields.Has("seconds")) fields.Fail("give either \"frames\" or \"seconds\"");
  if (fields.Has("frames")) return AdvanceFrames{fields.WholeNumber("frames", 0, MaxFramesPerAdvance)};
  return AdvanceSeconds{fields.NonNegativeNumber("seconds")};
}

Command ParsePointer(const Fields& fields, PointerAction action) {
  fields.AllowOnly({"at"});
  return PointerCommand{action, fields.Point("at")};
}

// Takes one of two forms, a direction or two points, and refuses a mix. With just one of the
// points given, Point reports the other as a missing field.
Command ParseSwipe(const Fields& fields) {
  fields.AllowOnly({"from", "to", "direction"});
  if (fields.Has("direction")) {
    if (fields.Has("from") || fields.Has("to")) fields.Fail("give either \"direction\" or \"from\" and \"to\"");
    return SwipeToward{fields.Named("direction", EnumTraits<Direction>::values)};
  }
  if (!fields.Has("from") && !fields.Has("to")) fields.Fail("give either \"direction\" or \"from\" and \"to\"");
  return SwipeBetween{fields.Point("from"), fields.Point("to")};
}

// The command line names them before-close and after-close.
constexpr std::array RewardOrders{EnumName{"beforeClose", RewardOrder::BeforeClose},
                                  EnumName{"afterClose", RewardOrder::AfterClose}};

constexpr std::array SampleAdActions{EnumName{"watch", SampleAdAction::Watch},
                                     EnumName{"close", SampleAdAction::Close}};

// Only JSON true and false pass; 0, 1 and "true" are refused.
bool Flag(const Fields& fields, std::string_view name) {
  const Json& value = fields.Get(name);
  if (!value.is_boolean()) fields.Fail(Quote(name) + " must be true or false, got " + JsonSummary(value));
  return value.get<bool>();
}

// Each field is optional, and one left out stays empty in the command, meaning that setting is not
// to change. Even a command with no fields is valid.
Command ParseAdNetwork(const Fields& fields) {
  fields.AllowOnly(
      {"fillRate", "fillDelay", "initDelay", "initFails", "adSeconds", "rewardOrder", "europeanUser", "ready"});
  SetAdNetwork command;
  if (fields.Has("fillRate")) {
    const double rate = fields.NonNegativeNumber("fillRate");
    // Compared as double: 1.00000001 would round to 1.0f and slip past a check made after the
    // cast.
    if (rate > 1.0) {
      fields.Fail("\"fillRate\" must be a number from 0 to 1, got " + JsonSummary(fields.Get("fillRate")));
    }
    command.fillRate = static_cast<float>(rate);
  }
  if (fields.Has("fillDelay")) command.fillDelay = fields.NonNegativeNumber("fillDelay");
  if (fields.Has("initDelay")) command.initDelay = fields.NonNegativeNumber("initDelay");
  if (fields.Has("initFails")) command.initFails = Flag(fields, "initFails");
  if (fields.Has("adSeconds")) command.adSeconds = fields.NonNegativeNumber("adSeconds");
  if (fields.Has("rewardOrder")) command.rewardOrder = fields.Named("rewardOrder", RewardOrders);
  if (fields.Has("europeanUser")) command.europeanUser = Flag(fields, "europeanUser");
  if (fields.Has("ready")) {
    const Json& ready = fields.Get("ready");
    if (!ready.is_object()) {
      fields.Fail("\"ready\" must be an object of placement names to true or false, got " + JsonSummary(ready));
    }
    // Placement names are taken as they come; the session checks them against the network.
    for (const auto& [placement, value] : ready.items()) {
      if (!value.is_boolean()) {
        fields.Fail("\"ready\"." + LocationKey(placement) + " must be true or false, got " + JsonSummary(value));
      }
      command.ready.emplace_back(placement, value.get<bool>());
    }
  }
  return command;
}

// The names here are matched exactly and must agree with the list in the error at the end. Each
// branch calls AllowOnly, directly or in its reader, before it reads a value.
Command Parse(const Json& object, const std::string& name) {
  const Fields fields(object, name);
  if (name == "advance") return ParseAdvance(fields);
  if (name == "press") return ParsePointer(fields, PointerAction::Press);
  if (name == "release") return ParsePointer(fields, PointerAction::Release);
  if (name == "move") return ParsePointer(fields, PointerAction::Move);
  if (name == "swipe") return ParseSwipe(fields);
  if (name == "key") {
    fields.AllowOnly({"key"});
    return PressKey{fields.Named("key", EnumTraits<Key>::values)};
  }
  if (name == "click") {
    fields.AllowOnly({"name"});
    return ClickButton{fields.Text("name")};
  }
  if (name == "pause" || name == "resume") {
    fields.AllowOnly({});
    // Two command names share one type; the name itself supplies the flag.
    return SetPaused{name == "pause"};
  }
  if (name == "ad-network") return ParseAdNetwork(fields);
  if (name == "sample-ad") {
    fields.AllowOnly({"action"});
    return ControlSampleAd{fields.Named("action", SampleAdActions)};
  }
  if (name == "state") {
    fields.AllowOnly({});
    return DumpState{};
  }
  if (name == "quit") {
    fields.AllowOnly({});
    return Quit{};
  }
  throw CommandError("unknown command " + Quoted(name) +
                     "; known: advance, press, release, move, swipe, key, click, pause, resume, ad-network, "
                     "sample-ad, state, quit");
}

}  // namespace

Command ParseCommand(std::string_view line) {
  // Tested before any parsing. ReadLine in the session hands over one byte more than the limit for
  // an overlong line, so that it fails here.
  if (line.size() > MaxLineBytes) {
    throw CommandError("a line may hold at most " + std::to_string(MaxLineBytes) + " bytes");
  }
  Json object;
  try {
    object = ReadJson(line, kCommandLimits);
  } catch (const JsonError& error) {
    // Reader errors become CommandError, so callers have one type to catch for a bad line.
    throw CommandError("not JSON: " + error.Describe());
  }
  if (!object.is_object()) throw CommandError("a command is a JSON object, got " + JsonSummary(object));
  const auto name = object.find("cmd");
  if (name == object.end()) throw CommandError("missing field \"cmd\"");
  if (!name->is_string()) throw CommandError("\"cmd\" must be a string, got " + JsonSummary(*name));
  return Parse(object, name->get<std::string>());
}

}  // namespace pellora
