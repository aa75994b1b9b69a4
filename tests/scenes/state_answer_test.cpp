/*
 * Drives the whole game through automation command lines and checks that both ways of writing an
 * answer agree. Start builds an engine, host and session; Say sends one line, has the answer
 * written to a text writer and a tree writer at once, and compares the two. Any state in the
 * answer goes on to Note, which collects names of what was reached. The tests finish by checking
 * those names, so that a long run which never got to a win, a loss or an ad does not pass
 * unnoticed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/audio/audio_player.h"
#include "platform/audio/silent_backend.h"
#include "platform/core/json.h"
#include "platform/core/json_text_writer.h"
#include "platform/core/json_tree_writer.h"
#include "platform/host/automation_session.h"
#include "platform/host/headless_host.h"
#include "platform/scene/engine.h"
#include "scenes/game_boot.h"
#include "scenes/state_dump.h"

namespace pellora {
namespace {

constexpr int LevelCount = 50;

// Hands every piece of an answer to both writers.
class TeeWriter final : public JsonWriter {
 public:
  // Keeps references only, so both writers must outlive this one; Say declares them first for that
  // reason.
  TeeWriter(JsonWriter& first, JsonWriter& second) : first_(first), second_(second) {}

  void BeginObject() override {
    Both([](JsonWriter& out) { out.BeginObject(); });
  }
  void EndObject() override {
    Both([](JsonWriter& out) { out.EndObject(); });
  }
  void BeginArray() override {
    Both([](JsonWriter& out) { out.BeginArray(); });
  }
  void EndArray() override {
    Both([](JsonWriter& out) { out.EndArray(); });
  }
  void Key(std::string_view name) override {
    Both([name](JsonWriter& out) { out.Key(name); });
  }
  void Null() override {
    Both([](JsonWriter& out) { out.Null(); });
  }
  void Bool(bool value) override {
    Both([value](JsonWriter& out) { out.Bool(value); });
  }
  void Integer(std::int64_t value) override {
    Both([value](JsonWriter& out) { out.Integer(value); });
  }
  void Unsigned(std::uint64_t value) override {
    Both([value](JsonWriter& out) { out.Unsigned(value); });
  }
  void Number(double value) override {
    Both([value](JsonWriter& out) { out.Number(value); });
  }
  void Float(float value) override {
    Both([value](JsonWriter& out) { out.Float(value); });
  }
  void String(std::string_view value) override {
    Both([value](JsonWriter& out) { out.String(value); });
  }
  void Tree(const Json& value) override {
    Both([&value](JsonWriter& out) { out.Tree(value); });
  }
  void Clear() override {
    Both([](JsonWriter& out) { out.Clear(); });
  }

 private:
  // Each override goes through here, so the two writers receive the same calls in the same order.
  // A call that reached only one of them would show up as a difference between text and tree.
  template <typename Call>
  void Both(Call call) {
    call(first_);
    call(second_);
  }
  JsonWriter& first_;
  JsonWriter& second_;
};

// The whole game in a headless session, every answer written both straight to text and as a
// tree: the text must be the tree's dump, byte for byte.
class StateAnswerTest : public ::testing::Test {
 protected:
  void Start(GameBoot boot) {
    // Taken down from user to used: the session refers to the host and the host to the engine.
    // Without these resets the assignment below would build the new engine while the old one was
    // still alive.
    session_.reset();
    host_.reset();
    engine_.reset();
    engine_ = std::make_unique<Engine>(PELLORA_RESOURCE_DIR);
    // Set before the boot, so that sounds started while booting already go to the silent backend.
    engine_->Audio().SetBackend(std::make_unique<SilentBackend>());
    engine_->SetFramesShown(false);
    BootGame(*engine_, std::move(boot));
    host_ = std::make_unique<HeadlessHost>(*engine_, HeadlessHost::Options{});
    session_ = std::make_unique<AutomationSession>(*host_);
    session_->SetGameState(WriteGameState);
  }

  Json Say(const std::string& line) {
    // Looks for the bare word, so a swipe line that will be refused gets this call too. A boot
    // that is still on its splash may have no game manager yet.
    if (line.find("swipe") != std::string::npos && GameManager::Instance() != nullptr) {
      GameManager::Instance()->CheckTap(true);
    }
    JsonTextWriter text;
    JsonTreeWriter tree;
    TeeWriter both(text, tree);
    session_->Answer(line, both);
    Json answer = tree.Take();
    // Compact, with non-ASCII characters left as they are. The replace handler matters for the
    // lines with broken UTF-8, where the default one would throw instead of giving text to
    // compare.
    EXPECT_EQ(text.Text(), answer.dump(-1, ' ', false, Json::error_handler_t::replace)) << line;
    if (answer.contains("state")) Note(answer["state"]);
    return answer;
  }

  // Looks every few frames until no ball rolls, as a watching script does.
  void SwipeAndWatch(const std::string& direction) {
    Say(R"({"cmd":"swipe","direction":")" + direction + R"("})");
    // Gives up after 60 looks of 5 frames, so a ball that never settles costs 300 frames and not
    // an endless loop. Each look also passes through Note, which catches states that last only
    // briefly.
    for (int look = 0; look < 60; ++look) {
      Say(R"({"cmd":"advance","frames":5})");
      if (!Rolling(Say(R"({"cmd":"state"})")["state"])) break;
    }
    // Balls at rest are not the end of it: these frames give coins and panels time to appear
    // before the last look.
    Say(R"({"cmd":"advance","frames":40})");
    Say(R"({"cmd":"state"})");
  }

  // One ball in either moving state is enough; a state without balls counts as settled.
  static bool Rolling(const Json& state) {
    for (const Json& ball : state["balls"]) {
      if (ball["mState"] == "Move" || ball["mState"] == "SlowDown") return true;
    }
    return false;
  }

  void Note(const Json& state) {
    const Json& end = state["levelEnd"];
    // The reason is dumped as JSON, so a missing one reads null and a named one keeps its quotes.
    // That gives "Won null" and "Lost \"BallLeftBoard\"", the spellings the first test looks for.
    if (end.is_object()) seen_.insert(end["outcome"].get<std::string>() + " " + end["reason"].dump());
    if (!state["ads"]["sampleAd"].is_null()) seen_.insert("sample ad");
    if (!state["analytics"].empty()) seen_.insert("analytics");
    if (!state["vibratorCalls"].empty()) seen_.insert("vibrator calls");
    if (!state["coinImages"].empty()) seen_.insert("coins in flight");
    for (const Json& panel : state["shownPanels"]) seen_.insert(panel.get<std::string>());
  }

  // Members are destroyed in reverse order, so with this order the session goes first and the
  // engine last, as in Start.
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<HeadlessHost> host_;
  std::unique_ptr<AutomationSession> session_;
  // What the answers showed, so a change of the game that no longer reaches a state is noticed.
  std::set<std::string> seen_;
};

TEST_F(StateAnswerTest, EveryLevelFromItsStartThroughItsHintsToItsWinAndLosses) {
  for (int level = 1; level <= LevelCount; ++level) {
    Start(GameBoot::GameScene(level));
    Say(R"({"cmd":"advance","frames":2})");
    Say(R"({"cmd":"state"})");
    // Follows the level's own hints in order, one settled swipe after another, which is the way to
    // its win.
    for (const Direction direction : GameManager::Instance()->levelManager->curLevel->hintDir) {
      SwipeAndWatch(NameOf(direction));
    }
    Say(R"({"cmd":"advance","seconds":3})");
    Say(R"({"cmd":"state"})");
    // From the start again, every way but the hint's first: most of them lose.
    for (const char* direction : {"Up", "Down", "Left", "Right"}) {
      Start(GameBoot::GameScene(level));
      Say(R"({"cmd":"advance","frames":2})");
      SwipeAndWatch(direction);
      SwipeAndWatch(direction);
    }
  }
  // Each name has to turn up somewhere in the 50 levels, not in each of them, as the set is kept
  // from one Start to the next.
  for (const char* state : {"Won null", "Lost \"BallLeftBoard\"", "Lost \"HoleLeftEmpty\"", "vibrator calls",
                            "coins in flight", "LevelFinishPanel", "RestartPanel"}) {
    EXPECT_TRUE(seen_.count(state)) << state;
  }
}

TEST_F(StateAnswerTest, TheSplashAdsPanelsAndRefusedLinesFromAFirstLaunch) {
  for (const SplashKind splash : {SplashKind::Interstitial, SplashKind::Native}) {
    GameBoot boot;
    boot.splash = splash;
    Start(std::move(boot));
    // Covers 360 frames in steps of 9, so the answers show the splash and the change to the game
    // along the way and not only the end.
    for (int look = 0; look < 40; ++look) {
      Say(R"({"cmd":"advance","frames":9})");
      Say(R"({"cmd":"state"})");
    }
    // The order matters, as each click needs what the lines before it opened: the rewarded ad is
    // made ready before the hint panel's video is asked for. From "advance 3" on come malformed,
    // unknown and out-of-range requests, with control characters and broken UTF-8 that both
    // writers must treat alike. Quit stays last, so nothing is asked after it.
    for (const std::string line : {R"({"cmd":"click","name":"btn_LevelSelect"})",
                                   R"({"cmd":"advance","frames":10})",
                                   R"({"cmd":"state"})",
                                   R"({"cmd":"click","name":"btn_Return"})",
                                   R"({"cmd":"advance","frames":10})",
                                   R"({"cmd":"ad-network","ready":{"Rewarded":true},"adSeconds":1})",
                                   R"({"cmd":"pause"})",
                                   R"({"cmd":"state"})",
                                   R"({"cmd":"resume"})",
                                   R"({"cmd":"click","name":"btn_Hint"})",
                                   R"({"cmd":"advance","frames":5})",
                                   R"({"cmd":"state"})",
                                   R"({"cmd":"click","name":"btn_WatchAd"})",
                                   R"({"cmd":"advance","frames":5})",
                                   R"({"cmd":"state"})",
                                   R"({"cmd":"sample-ad","action":"watch"})",
                                   R"({"cmd":"state"})",
                                   R"({"cmd":"click","name":"btn_Skin"})",
                                   R"({"cmd":"advance","frames":5})",
                                   R"({"cmd":"state"})",
                                   R"({"cmd":"click","name":"btn_UnlockRandom"})",
                                   R"({"cmd":"advance","frames":50})",
                                   R"({"cmd":"state"})",
                                   R"({"cmd":"click","name":"btn_Return"})",
                                   R"({"cmd":"advance","frames":5})",
                                   R"({"cmd":"key","key":"Escape"})",
                                   R"({"cmd":"advance","frames":10})",
                                   R"({"cmd":"state"})",
                                   "advance 3",
                                   R"({"cmd":"advance","frames":"3"})",
                                   R"({"cmd":"jump"})",
                                   R"({"cmd":"swipe","direction":"up"})",
                                   R"({"cmd":"press","at":[2000,10]})",
                                   "{\"cmd\":\"click\",\"name\":\"btn_\xc3\xa9\\u0001\\\"x\"}",
                                   "{\"cmd\":\"click\",\"name\":\"\xff\xfe\"}",
                                   "{\"cmd\":\"jump\xc3\"}",
                                   R"({"cmd":"advance","seconds":1e300})",
                                   R"({"cmd":"state","x":1})",
                                   R"({"cmd":"quit"})"}) {
      // The answer is not looked at here; the check is the comparison inside Say, which holds for
      // refusals as well.
      Say(line);
    }
  }
  // Either splash may have shown these, since the set spans both boots.
  for (const char* state : {"sample ad", "analytics", "StartPanel", "SkinPanel"}) {
    EXPECT_TRUE(seen_.count(state)) << state;
  }
}

}  // namespace
}  // namespace pellora
