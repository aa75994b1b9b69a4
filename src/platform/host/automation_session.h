#pragma once

#include <functional>
#include <iosfwd>
#include <string_view>
#include <utility>

#include "platform/core/json_fwd.h"
#include "platform/core/json_text_writer.h"
#include "platform/host/automation_command.h"
#include "platform/host/automation_recent_commands.h"

namespace pellora {

class AdNetwork;
class HeadlessHost;

// Drives a headless host from a script: one JSON command per line in, one JSON answer per
// command out. Every answer carries "ok"; a wrong line is answered with an error and the
// session goes on. docs/automation.md describes the commands.
class AutomationSession {
 public:
  // Adds the game's own fields to the state object being written.
  using StateWriter = std::function<void(JsonWriter& state)>;

  // The swipe by direction: from the screen's centre, this far in pixels.
  static constexpr float DirectionSwipeLength = 200.0f;

  explicit AutomationSession(HeadlessHost& host) : host_(host) {}

  void SetGameState(StateWriter writer) { gameState_ = std::move(writer); }

  // Carries out one line. Throws only when the game itself fails while running it.
  Json Answer(std::string_view line);
  // The same, the answer written on `answer`.
  void Answer(std::string_view line, JsonWriter& answer);
  // Answers one line on `out`, flushed. False when the session must stop: the game failed.
  bool AnswerLine(std::string_view line, std::ostream& out);
  // Answers lines until "quit" or the end of `in`; blank lines are skipped. Returns the
  // process's exit status: 0, or 1 when the game failed and the session had to stop.
  int Run(std::istream& in, std::ostream& out);

 private:
  void Execute(const AdvanceFrames& command, JsonWriter& answer);
  void Execute(const AdvanceSeconds& command, JsonWriter& answer);
  void Execute(const PointerCommand& command, JsonWriter& answer);
  void Execute(const SwipeBetween& command, JsonWriter& answer);
  void Execute(const SwipeToward& command, JsonWriter& answer);
  void Execute(const PressKey& command, JsonWriter& answer);
  void Execute(const ClickButton& command, JsonWriter& answer);
  void Execute(const SetPaused& command, JsonWriter& answer);
  void Execute(const SetAdNetwork& command, JsonWriter& answer);
  void Execute(const ControlSampleAd& command, JsonWriter& answer);
  void Execute(const DumpState& command, JsonWriter& answer);
  void Execute(const Quit& command, JsonWriter& answer);

  void Swipe(std::string_view command, Vector3 from, Vector3 to, JsonWriter& answer);
  void CheckOnScreen(std::string_view command, Vector3 point) const;
  // The stand-in ad network the app installed; throws CommandError where there is none.
  AdNetwork& Network(std::string_view command) const;
  // "frame" and "time" after the frames a command ran.
  void WriteClock(JsonWriter& answer) const;

  HeadlessHost& host_;
  StateWriter gameState_;
  RecentCommands commands_;
  // The answer's text, its memory kept from line to line.
  JsonTextWriter text_;
  // Whether the script's pointer is down, counting events not yet applied by a frame.
  bool pointerDown_ = false;
  bool quit_ = false;
};

}  // namespace pellora
