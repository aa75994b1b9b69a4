#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/ball_state.h"
#include "level/game_manager.h"
#include "platform/core/json.h"
#include "platform/host/automation_session.h"
#include "platform/host/headless_host.h"
#include "scenes/state_dump.h"
#include "tools/levels/level_rig.h"

namespace pellora::bench {
namespace {

constexpr int LastLevel = 50;
// The hint replay's way of watching a move: a look at the board every few frames until the
// balls rest, then time for a dropped ball to settle.
constexpr int FramesPerLook = 6;
constexpr int SettleFrames = 36;

bool Rolling(const Json& state) {
  const Json& balls = state.at("balls");
  return std::any_of(balls.begin(), balls.end(), [](const Json& ball) {
    const std::string& mState = ball.at("mState").get_ref<const std::string&>();
    return mState == NameOf(BallState::Move) || mState == NameOf(BallState::SlowDown);
  });
}

// The last level in a headless host, with the script that plays its hints as a watching
// script would: found once by playing them, then replayed line by line.
class ScriptedLastLevel {
 public:
  ScriptedLastLevel() : rig_(PELLORA_RESOURCE_DIR), host_(rig_.GetEngine(), {}), session_(host_) {
    std::string error;
    if (!rig_.Load(LastLevel, error)) throw std::runtime_error(error);
    session_.SetGameState(WriteGameState);
    for (const Direction direction : rig_.Levels().curLevel->hintDir) {
      Say(std::string(R"({"cmd":"swipe","direction":")") + NameOf(direction) + R"("})");
      const std::string look = R"({"cmd":"state"})";
      do {
        Say(R"({"cmd":"advance","frames":)" + std::to_string(FramesPerLook) + "}");
      } while (Rolling(Say(look).at("state")) && GameManager::Instance()->DecidedEnd() == nullptr);
      Say(R"({"cmd":"advance","frames":)" + std::to_string(SettleFrames) + "}");
    }
    if (GameManager::Instance()->DecidedEnd() == nullptr) throw std::runtime_error("the hints do not end the level");
    swipes_ = rig_.Levels().curLevel->hintDir.size();
    frames_ = rig_.GetEngine().Time().FrameCount() - startFrame_;
  }

  // Back to the level's start, outside the timing.
  void Restart() {
    rig_.Levels().RestartLevel();
    host_.RunFrames(1);
  }

  // Every line parsed, run and answered, as `pellora --headless` answers its input.
  void Play(std::ostream& out) {
    for (const std::string& line : script_) {
      if (line.find("swipe") != std::string::npos) GameManager::Instance()->CheckTap(true);
      if (!session_.AnswerLine(line, out)) throw std::runtime_error("the game failed: " + line);
    }
  }

  std::size_t Swipes() const { return swipes_; }
  double SimulatedSeconds() const { return static_cast<double>(frames_) * host_.FrameSeconds(); }

 private:
  Json Say(const std::string& line) {
    if (script_.empty()) startFrame_ = rig_.GetEngine().Time().FrameCount();
    if (line.find("swipe") != std::string::npos) GameManager::Instance()->CheckTap(true);
    script_.push_back(line);
    Json answer = session_.Answer(line);
    if (!answer.value("ok", false)) throw std::runtime_error(line + ": " + answer.dump());
    return answer;
  }

  levels::LevelRig rig_;
  HeadlessHost host_;
  AutomationSession session_;
  std::vector<std::string> script_;
  std::int64_t startFrame_ = 0;
  std::int64_t frames_ = 0;
  std::size_t swipes_ = 0;
};

// The last level's hints from its start to the win, through the automation interface.
void BM_AutomationSwipesLastLevel(benchmark::State& state) {
  ScriptedLastLevel level;
  std::ostringstream answers;
  double simulated = 0.0;
  std::size_t swipes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    level.Restart();
    answers.str({});
    state.ResumeTiming();
    level.Play(answers);
    simulated += level.SimulatedSeconds();
    swipes += level.Swipes();
  }
  state.counters["simulated_s_per_swipe"] =
      benchmark::Counter(simulated / static_cast<double>(std::max<std::size_t>(1, swipes)));
  state.counters["x_real_time"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutomationSwipesLastLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellora::bench
