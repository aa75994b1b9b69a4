/*
 * Plays a script against a headless host, one JSON answer to each line that is not blank. Run
 * reads a line, AnswerLine prints the reply, and Answer parses the line and hands the command to
 * the Execute overload for its type, which adds its fields to the open answer object. A
 * CommandError becomes an "ok": false answer and the session goes on; any other exception ends it.
 * Between lines the session remembers whether the pointer is down and whether it was told to quit.
 */
#include "platform/host/automation_session.h"

#include <charconv>
#include <exception>
#include <istream>
#include <ostream>
#include <string>

#include "platform/core/json.h"
#include "platform/core/json_dump.h"
#include "platform/core/json_tree_writer.h"
#include "platform/core/log.h"
#include "platform/core/quoted.h"
#include "platform/host/headless_host.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/ad_network.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/ui_root.h"

namespace pellora {
namespace {

std::string Shortest(float value) {
  char text[32] = {};
  // to_chars without a precision gives the fewest digits that read back as the same float, and
  // adds no terminating zero, so the length comes from written.ptr.
  const auto written = std::to_chars(text, text + sizeof(text), value);
  return std::string(text, written.ptr);
}

std::string PointText(Vector3 p) { return "[" + Shortest(p.x) + "," + Shortest(p.y) + "]"; }

// The next line without its line ending, "\n" or "\r\n" alike, keeping at most MaxLineBytes + 1
// bytes of it: a longer one is read to its end but not kept, so no line can fill the memory.
// False at the end of the input.
bool ReadLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf& buffer = *in.rdbuf();
  bool any = false;
  // One byte more than is kept, for a '\r' that goes with the ending.
  for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
    any = true;
    if (c == '\n') break;
    if (line.size() <= MaxLineBytes + 1) line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // True for an empty line too, and for a last line without an ending, so neither is taken for the
  // end of the input.
  return any;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

void WriteError(JsonWriter& answer, std::string_view error) {
  // A command may fail after "ok": true and some fields were written, so the half-made answer is
  // dropped first.
  answer.Clear();
  answer.BeginObject();
  answer.Field("ok", false).Field("error", error);
  answer.EndObject();
}

// "Panel/Child/Object": where `object` lies under its UI root.
std::string PathUnderRoot(const GameObject& object) {
  std::string path = object.Name();
  // The root itself is left out of the path: for Root/Shop/Buy the result is "Shop/Buy". Without a
  // UiRoot above it, the path runs up to the topmost parent.
  for (const GameObject* at = object.Parent(); at != nullptr && at->GetComponent<UiRoot>() == nullptr;
       at = at->Parent()) {
    path = at->Name() + "/" + path;
  }
  return path;
}

}  // namespace

Json AutomationSession::Answer(std::string_view line) {
  JsonTreeWriter answer;
  Answer(line, answer);
  return answer.Take();
}

void AutomationSession::Answer(std::string_view line, JsonWriter& answer) {
  try {
    // A reference into the cache of recent lines, good only until the next Parse, which may
    // overwrite the entry.
    const Command& command = commands_.Parse(line);
    answer.Clear();
    answer.BeginObject();
    answer.Field("ok", true);
    std::visit([this, &answer](const auto& parsed) { Execute(parsed, answer); }, command);
    answer.EndObject();
  } catch (const CommandError& error) {
    WriteError(answer, error.what());
  }
}

bool AutomationSession::AnswerLine(std::string_view line, std::ostream& out) {
  bool carryOn = true;
  try {
    Answer(line, text_);
  } catch (const std::exception& error) {
    // The frame loop was left half way; carrying on would report a state nobody can trust.
    WriteError(text_, std::string("the game failed, session ended: ") + error.what());
    carryOn = false;
  }
  // endl flushes, so a script waiting for this answer before it sends its next line gets it at
  // once.
  out << text_.Text() << std::endl;
  return carryOn;
}

int AutomationSession::Run(std::istream& in, std::ostream& out) {
  std::string line;
  while (!quit_ && ReadLine(in, line)) {
    // Blank lines get no answer at all. A line over the limit is not skipped even when what was
    // kept of it is blank, and goes on to the parser.
    if (line.size() <= MaxLineBytes && IsBlank(line)) continue;
    // The exit status tells a failed game (1) from a script that ended or quit (0).
    if (!AnswerLine(line, out)) return 1;
  }
  return 0;
}

void AutomationSession::WriteClock(JsonWriter& answer) const {
  const GameTime& time = host_.GetEngine().Time();
  answer.Field("frame", time.FrameCount()).Field("time", time.FrameTime());
}

void AutomationSession::CheckOnScreen(std::string_view command, Vector3 point) const {
  const Screen& screen = host_.GetScreen();
  // The edges count as on screen: on a screen 1080 wide, x = 0 and x = 1080 both pass.
  if (point.x < 0.0f || point.y < 0.0f || point.x > static_cast<float>(screen.width) ||
      point.y > static_cast<float>(screen.height)) {
    throw CommandError(std::string(command) + ": " + PointText(point) + " is off the " + std::to_string(screen.width) +
                       " x " + std::to_string(screen.height) + " screen");
  }
}

void AutomationSession::Execute(const AdvanceFrames& command, JsonWriter& answer) {
  host_.RunFrames(command.count);
  WriteClock(answer);
}

void AutomationSession::Execute(const AdvanceSeconds& command, JsonWriter& answer) {
  // Checked before rounding, which would overflow for absurd spans.
  if (command.seconds / host_.FrameSeconds() > static_cast<double>(MaxFramesPerAdvance)) {
    throw CommandError("advance: " + DumpCompact(command.seconds) + " seconds is more than " +
                       std::to_string(MaxFramesPerAdvance) + " frames");
  }
  host_.RunFrames(host_.FramesFor(command.seconds));
  WriteClock(answer);
}

// Only queues the event and runs no frame; the script advances the game itself. The checks come
// before the queueing, so a refused press or release changes neither the input nor pointerDown_.
void AutomationSession::Execute(const PointerCommand& command, JsonWriter& /*answer*/) {
  Input& input = host_.GetEngine().GetInput();
  switch (command.action) {
    case PointerAction::Press:
      CheckOnScreen("press", command.at);
      if (pointerDown_) throw CommandError("press: the pointer is already down; release it first");
      input.QueuePointerDown(command.at);
      pointerDown_ = true;
      break;
    case PointerAction::Release:
      CheckOnScreen("release", command.at);
      if (!pointerDown_) throw CommandError("release: the pointer is not down");
      input.QueuePointerUp(command.at);
      pointerDown_ = false;
      break;
    // Allowed with the pointer up or down, so pointerDown_ is neither checked nor changed.
    case PointerAction::Move:
      CheckOnScreen("move", command.at);
      input.QueuePointerMove(command.at);
      break;
  }
}

void AutomationSession::Swipe(std::string_view command, Vector3 from, Vector3 to, JsonWriter& answer) {
  // Both ends are checked before anything is queued, or a bad end point would leave the pointer
  // pressed. pointerDown_ stays false throughout, as the swipe does its own release.
  CheckOnScreen(command, from);
  CheckOnScreen(command, to);
  if (pointerDown_) throw CommandError(std::string(command) + ": the pointer is already down; release it first");
  // Press, a frame with the pointer on its way, release: three frames, as a finger would.
  Input& input = host_.GetEngine().GetInput();
  input.QueuePointerDown(from);
  host_.RunFrames(1);
  input.QueuePointerMove(to);
  host_.RunFrames(1);
  input.QueuePointerUp(to);
  host_.RunFrames(1);
  WriteClock(answer);
}

void AutomationSession::Execute(const SwipeBetween& command, JsonWriter& answer) {
  Swipe("swipe", command.from, command.to, answer);
}

void AutomationSession::Execute(const SwipeToward& command, JsonWriter& answer) {
  const Screen& screen = host_.GetScreen();
  // A 1080 x 1920 screen gives (540, 960); a swipe up then ends DirectionSwipeLength above that,
  // at the same x.
  const Vector3 centre{static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f, 0.0f};
  // Screen y grows upward.
  Vector3 offset;
  switch (command.direction) {
    case Direction::Up:
      offset = {0.0f, DirectionSwipeLength, 0.0f};
      break;
    case Direction::Down:
      offset = {0.0f, -DirectionSwipeLength, 0.0f};
      break;
    case Direction::Left:
      offset = {-DirectionSwipeLength, 0.0f, 0.0f};
      break;
    case Direction::Right:
      offset = {DirectionSwipeLength, 0.0f, 0.0f};
      break;
  }
  // Swipe checks the end point as well, so a screen too small for the length gets an error instead
  // of a shortened swipe.
  Swipe("swipe", centre, centre + offset, answer);
}

void AutomationSession::Execute(const PressKey& command, JsonWriter& /*answer*/) {
  host_.GetEngine().GetInput().QueueKeyDown(command.key);
}

// Only what a player's tap could press: the first shown button of the name that a tap at its
// centre reaches.
void AutomationSession::Execute(const ClickButton& command, JsonWriter& answer) {
  const Engine& engine = host_.GetEngine();
  bool found = false;
  const GameObject* instead = nullptr;
  // Several buttons may share the name, so a covered one does not end the search. What covered the
  // first is kept for the error message, and a null there means the tap hit nothing.
  for (Button* button : engine.FindObjectsOfType<Button>()) {
    GameObject& object = button->gameObject();
    if (object.Name() != command.name) continue;
    GameObject* hit = HitAtCentreOf(engine, object);
    if (ButtonAt(hit) == &object) {
      answer.Field("clicked", button->Click());
      return;
    }
    if (!found) instead = hit;
    found = true;
  }
  if (!found) throw CommandError("click: no active object named " + Quoted(command.name) + " has a Button");
  const std::string reached = instead != nullptr ? "reaches " + Quoted(PathUnderRoot(*instead)) : "reaches nothing";
  throw CommandError("click: " + Quoted(command.name) + " is covered: a tap at its centre " + reached);
}

void AutomationSession::Execute(const SetPaused& command, JsonWriter& answer) {
  host_.GetEngine().SetAppPaused(command.paused);
  answer.Field("paused", command.paused);
}

// Turns a missing service into a CommandError that names the command, so callers can use the
// reference without a check.
AdNetwork& AutomationSession::Network(std::string_view command) const {
  AdNetwork* network = host_.GetEngine().FindService<AdNetwork>();
  if (network == nullptr) throw CommandError(std::string(command) + ": this game has no ad network");
  return *network;
}

void AutomationSession::Execute(const SetAdNetwork& command, JsonWriter& answer) {
  AdNetwork& network = Network("ad-network");
  // Every placement name is checked before any setting is touched, so a misspelt one leaves the
  // network as it was.
  for (const auto& [placement, ready] : command.ready) {
    if (!network.Knows(placement)) {
      std::string known;
      for (const std::string& name : network.PlacementNames()) known += (known.empty() ? "" : ", ") + name;
      throw CommandError("ad-network: no placement " + Quoted(placement) + "; known: " + known);
    }
  }
  // Starts from the current settings, so fields the command leaves out keep their values.
  AdNetworkSettings settings = network.Settings();
  if (command.fillRate) settings.fillRate = *command.fillRate;
  // Both ends of the range get the same value, which leaves no spread: a delay of 2 makes it 2 to
  // 2.
  if (command.fillDelay) settings.fillDelayMin = settings.fillDelayMax = *command.fillDelay;
  if (command.initDelay) settings.initDelay = *command.initDelay;
  if (command.initFails) settings.initFails = *command.initFails;
  if (command.adSeconds) settings.adSeconds = *command.adSeconds;
  if (command.rewardOrder) settings.rewardOrder = *command.rewardOrder;
  if (command.europeanUser) settings.europeanUser = *command.europeanUser;
  network.SetSettings(settings);
  for (const auto& [placement, ready] : command.ready) network.SetPlacementReady(placement, ready);
  answer.Key("ready");
  answer.BeginObject();
  // Read back from the network for all its placements, not only those the command named.
  for (const std::string& name : network.PlacementNames()) answer.Field(name, network.PlacementReady(name));
  answer.EndObject();
}

void AutomationSession::Execute(const ControlSampleAd& command, JsonWriter& answer) {
  AdNetwork& network = Network("sample-ad");
  if (!network.CurrentAd()) throw CommandError("sample-ad: no sample ad is up");
  if (command.action == SampleAdAction::Watch) {
    // The ad takes the screen a frame after it was asked for; then its countdown runs.
    for (std::int64_t frames = 0; frames < MaxFramesPerAdvance && network.CurrentAd() &&
                                  (!network.AdOnScreen() || network.CurrentAd()->secondsLeft > 0.0);
         ++frames) {
      host_.RunFrames(1);
    }
  }
  // Both actions end here: Close at once, Watch after its wait.
  network.CloseAd();
  WriteClock(answer);
}

void AutomationSession::Execute(const DumpState& /*command*/, JsonWriter& answer) {
  answer.Key("state");
  answer.BeginObject();
  WriteClock(answer);
  // The game's own fields are optional; without a gameState_ the state holds just the clock and
  // the log.
  if (gameState_) gameState_(answer);
  answer.Key("log");
  answer.BeginArray();
  for (const std::string& line : host_.GetEngine().GetLog().TakeNewLines()) answer.String(line);
  answer.EndArray();
  answer.EndObject();
}

// Run looks at the flag before it reads another line, so the quit command still gets its own
// answer.
void AutomationSession::Execute(const Quit& /*command*/, JsonWriter& /*answer*/) { quit_ = true; }

}  // namespace pellora
