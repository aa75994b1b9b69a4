/*
 * Drives a headless engine through its text protocol: a JSON command line goes in, a JSON answer
 * comes out, and the tests compare the answer with what a probe component saw in its frames. The
 * fixture loads one scene with live, disabled, hidden and covered buttons before each test.
 * Pointer and key commands only queue input, which the game reads once an advance runs a frame,
 * while a swipe runs three frames by itself. Answer handles a single line; Run reads a stream
 * until quit, the end of input or a failure of the game.
 */
#include "platform/host/automation_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/json_writer.h"
#include "platform/core/log.h"
#include "platform/core/quoted.h"
#include "platform/host/headless_host.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_root.h"

namespace pellora {
namespace {

// What the game could read of the input in each frame.
struct SeenFrame {
  bool pressed = false;
  bool released = false;
  bool held = false;
  Vector3 position;
  bool keyP = false;
};

// Adds one entry for each OnFrame call, so the size of frames tells how many frames ran since the
// last clear. The entry is stored before the failure is thrown, so a failing frame is recorded as
// well.
class InputProbe : public Component {
 public:
  void OnFrame() override {
    const Input& input = engine().GetInput();
    frames.push_back({input.PointerPressedThisFrame(), input.PointerReleasedThisFrame(), input.PointerHeld(),
                      input.PointerPosition(), input.KeyDownThisFrame(Key::P)});
    if (failNextFrame) throw std::runtime_error("probe broke");
  }
  void OnAppPause(bool paused) override { pauses.push_back(paused); }

  std::vector<SeenFrame> frames;
  std::vector<bool> pauses;
  bool failNextFrame = false;
};

// One counter is shared by all the buttons of the scene, so a tap that lands on the wrong button
// still changes the count.
class ClickCounter {
 public:
  void OnClick() { ++clicks; }
  int clicks = 0;
};

class AutomationSessionTest : public ::testing::Test {
 protected:
  // The builder captures this and uses probe_ and counter_. It runs from the constructor body,
  // when all members have been initialised, so the value it gives probe_ is not overwritten by the
  // member's own nullptr.
  AutomationSessionTest() {
    engine_.Scenes().Register(0, [this](Scene& scene) {
      probe_ = &scene.CreateObject("Probe").AddComponent<InputProbe>();
      GameObject& root = scene.CreateObject("Root");
      root.AddComponent<UiRoot>();
      AddButton(UiChild(root, "btn_Live", {-300, 0, 0}));
      AddButton(UiChild(root, "btn_Off", {-150, 0, 0})).interactable = false;
      GameObject& hidden = UiChild(root, "btn_Hidden", {0, 0, 0});
      AddButton(hidden);
      // Two ways of being out of sight: btn_Hidden is switched off itself, while btn_InHiddenPanel
      // is left on under a parent that is switched off.
      hidden.SetActive(false);
      GameObject& panel = UiChild(root, "Panel", {0, 300, 0});
      AddButton(UiChild(panel, "btn_InHiddenPanel", {0, 0, 0}));
      panel.SetActive(false);
      UiChild(root, "text_NoButton", {150, 0, 0});
      // A modal panel's backdrop over the button beneath it.
      AddButton(UiChild(root, "btn_Covered", {0, -300, 0}));
      // Added after btn_Covered at the same position and 400 units wide and high, so it lies over
      // the button's centre. It has an Image but no Button: a graphic alone is enough to take the
      // tap.
      UiChild(root, "Modal", {0, -300, 0}).GetComponent<RectTransform>()->sizeDelta = {400, 400, 0};
    });
    engine_.Scenes().LoadSceneNow(0);
  }

  // A child laid out at `position` with a graphic that takes taps.
  static GameObject& UiChild(GameObject& parent, const std::string& name, Vector3 position) {
    GameObject& child = parent.AddChild(std::make_unique<GameObject>(name));
    child.AddComponent<RectTransform>();
    child.AddComponent<Image>();
    child.transform().SetLocalPosition(position);
    return child;
  }

  Button& AddButton(GameObject& object) {
    Button& button = object.AddComponent<Button>();
    button.onClick.Subscribe(&counter_, &ClickCounter::OnClick);
    return button;
  }

  Json Ask(const std::string& line) { return session_.Answer(line); }
  void ExpectOk(const std::string& line) {
    const Json answer = Ask(line);
    EXPECT_EQ(answer["ok"], true) << line << " -> " << answer.dump();
  }
  // A missing error text comes back as an empty string, so the caller's comparison fails with a
  // readable message instead of an exception.
  std::string ErrorOf(const std::string& line) {
    const Json answer = Ask(line);
    EXPECT_EQ(answer["ok"], false) << line << " -> " << answer.dump();
    return answer.value("error", "");
  }

  // The host refers to the engine and the session to the host, so they are declared in this order
  // and destroyed in reverse.
  Engine engine_{std::filesystem::temp_directory_path()};
  // Default options: the tests below count on frames of 1/60 s and a screen of 1080 x 1920.
  HeadlessHost host_{engine_, {}};
  AutomationSession session_{host_};
  InputProbe* probe_ = nullptr;
  ClickCounter counter_;
};

TEST_F(AutomationSessionTest, AdvanceBySecondsRoundsUpToWholeFrames) {
  struct Case {
    const char* seconds;
    std::int64_t frames;
  };
  // At 60 frames a second 0.02 s is 1.2 frames and becomes 2, and 0.001 s is 0.06 and becomes 1.
  // But 0.0166666667 s is 1.000000002 frames and must stay 1, so rounding up has to forgive a tiny
  // excess left by decimal digits.
  for (const Case& c : {Case{"0", 0}, Case{"1", 60}, Case{"0.5", 30}, Case{"0.001", 1}, Case{"0.0166666667", 1},
                        Case{"0.02", 2}, Case{"2.5", 150}}) {
    const std::int64_t before = engine_.Time().FrameCount();
    // The seconds stay text up to here, so the parser gets the digits exactly as the table has
    // them.
    const Json answer = Ask(std::string(R"({"cmd":"advance","seconds":)") + c.seconds + "}");
    EXPECT_EQ(engine_.Time().FrameCount() - before, c.frames) << c.seconds << " s";
    EXPECT_EQ(answer["frame"], engine_.Time().FrameCount());
    EXPECT_DOUBLE_EQ(answer["time"].get<double>(), engine_.Time().FrameTime());
  }
}

TEST_F(AutomationSessionTest, AdvanceByFramesRunsFramesOfTheHostsLength) {
  const Json answer = Ask(R"({"cmd":"advance","frames":3})");
  EXPECT_EQ(answer["frame"], 3);
  EXPECT_EQ(probe_->frames.size(), 3u);
  EXPECT_NEAR(engine_.Time().FrameTime(), 3.0 / 60.0, 1e-6);
  // DeltaTime is a float, so 1/60 has to be narrowed the same way before an exact comparison can
  // hold.
  EXPECT_EQ(engine_.Time().DeltaTime(), static_cast<float>(1.0 / 60.0));
}

TEST_F(AutomationSessionTest, AnAdvanceOfTooManySecondsIsRefusedWithoutRunning) {
  // This would be 6e301 frames, more than a 64-bit integer can hold, so the limit must be applied
  // before the number is turned into a frame count.
  EXPECT_NE(ErrorOf(R"({"cmd":"advance","seconds":1e300})").find("is more than 1000000 frames"), std::string::npos);
  EXPECT_EQ(engine_.Time().FrameCount(), 0);
}

TEST_F(AutomationSessionTest, SwipeByDirectionPressesAndReleasesFromTheCentreInSeparateFrames) {
  struct Case {
    const char* direction;
    Vector3 end;
  };
  // The screen is 1080 x 1920 with y up, so its centre is (540, 960).
  for (const Case& c : {Case{"Up", {540, 1160, 0}}, Case{"Down", {540, 760, 0}}, Case{"Left", {340, 960, 0}},
                        Case{"Right", {740, 960, 0}}}) {
    // The engine and the probe carry on from case to case, so without this the indices below would
    // point at the first swipe.
    probe_->frames.clear();
    ExpectOk(std::string(R"({"cmd":"swipe","direction":")") + c.direction + "\"}");
    // No advance is sent: the swipe itself runs a frame for the press, one with the pointer held
    // and one for the release. The end lies 200 from the centre, so Up goes from y = 960 to 1160.
    ASSERT_EQ(probe_->frames.size(), 3u) << c.direction;
    const SeenFrame& press = probe_->frames[0];
    const SeenFrame& between = probe_->frames[1];
    const SeenFrame& release = probe_->frames[2];
    EXPECT_TRUE(press.pressed && !press.released && press.position == Vector3(540, 960, 0)) << c.direction;
    EXPECT_TRUE(!between.pressed && !between.released && between.held) << c.direction;
    EXPECT_TRUE(!release.pressed && release.released && !release.held && release.position == c.end) << c.direction;
  }
}

TEST_F(AutomationSessionTest, SwipeBetweenPointsUsesThePointsGiven) {
  ExpectOk(R"({"cmd":"swipe","from":[100,200],"to":[130,900]})");
  ASSERT_EQ(probe_->frames.size(), 3u);
  EXPECT_EQ(probe_->frames[0].position, Vector3(100, 200, 0));
  EXPECT_TRUE(probe_->frames[2].released);
  EXPECT_EQ(probe_->frames[2].position, Vector3(130, 900, 0));
}

TEST_F(AutomationSessionTest, SwipeByDirectionFollowsTheScreenSize) {
  // A second host on the same engine, so its frames are recorded by the same probe.
  HeadlessHost smallHost(engine_, {1.0 / 60.0, {400, 300}});
  AutomationSession small(smallHost);
  // The centre is (200, 150) and the swipe still covers 200, so Up would end at y = 350, above the
  // height of 300.
  EXPECT_NE(small.Answer(R"({"cmd":"swipe","direction":"Up"})")["error"].get<std::string>().find(
                "swipe: [200,350] is off the 400 x 300 screen"),
            std::string::npos);
  // Left ends at x = 200 - 200 = 0, which is accepted: the edge counts as on the screen.
  EXPECT_EQ(small.Answer(R"({"cmd":"swipe","direction":"Left"})")["ok"], true);
  // Three frames in all, so the refused swipe ran none.
  ASSERT_EQ(probe_->frames.size(), 3u);
  EXPECT_EQ(probe_->frames[2].position, Vector3(0, 150, 0));
}

TEST_F(AutomationSessionTest, PointerEventsReachTheGameInTheNextFrame) {
  ExpectOk(R"({"cmd":"press","at":[10,20]})");
  // The press alone runs no frame, so the game has seen nothing yet.
  EXPECT_TRUE(probe_->frames.empty());
  ExpectOk(R"({"cmd":"advance","frames":1})");
  ExpectOk(R"({"cmd":"move","at":[30,40]})");
  ExpectOk(R"({"cmd":"advance","frames":1})");
  ExpectOk(R"({"cmd":"release","at":[50,60]})");
  // The second frame has no new input and shows that the release is reported in one frame only.
  ExpectOk(R"({"cmd":"advance","frames":2})");
  ASSERT_EQ(probe_->frames.size(), 4u);
  EXPECT_TRUE(probe_->frames[0].pressed && probe_->frames[0].position == Vector3(10, 20, 0));
  EXPECT_TRUE(!probe_->frames[1].pressed && probe_->frames[1].held && probe_->frames[1].position == Vector3(30, 40, 0));
  EXPECT_TRUE(probe_->frames[2].released && probe_->frames[2].position == Vector3(50, 60, 0));
  EXPECT_FALSE(probe_->frames[3].released);
}

TEST_F(AutomationSessionTest, APointerDoesWhatAFingerCan) {
  EXPECT_EQ(ErrorOf(R"({"cmd":"release","at":[1,1]})"), "release: the pointer is not down");
  // One past the width in x and, in the next line, half a unit below zero in y: either coordinate
  // alone is enough for a refusal, and fractions are not rounded onto the screen.
  EXPECT_EQ(ErrorOf(R"({"cmd":"press","at":[1081,5]})"), "press: [1081,5] is off the 1080 x 1920 screen");
  EXPECT_EQ(ErrorOf(R"({"cmd":"move","at":[5,-0.5]})"), "move: [5,-0.5] is off the 1080 x 1920 screen");
  ExpectOk(R"({"cmd":"press","at":[1,1]})");
  EXPECT_EQ(ErrorOf(R"({"cmd":"press","at":[1,1]})"), "press: the pointer is already down; release it first");
  EXPECT_EQ(ErrorOf(R"({"cmd":"swipe","direction":"Up"})"), "swipe: the pointer is already down; release it first");
  ExpectOk(R"({"cmd":"release","at":[1,1]})");
  // The press and the release are both still waiting, so this single frame gets them together and
  // frames[0] shows pressed and released at once.
  ExpectOk(R"({"cmd":"advance","frames":1})");
  ExpectOk(R"({"cmd":"swipe","direction":"Up"})");
  // The refused swipe queued nothing: the swipe's own press comes in a frame of its own.
  ASSERT_EQ(probe_->frames.size(), 4u);
  EXPECT_TRUE(probe_->frames[0].pressed && probe_->frames[0].released);
  EXPECT_TRUE(probe_->frames[1].pressed && !probe_->frames[1].released);
  EXPECT_EQ(probe_->frames[1].position, Vector3(540, 960, 0));
  EXPECT_TRUE(probe_->frames[3].released);
}

TEST_F(AutomationSessionTest, AKeyIsDownForOneFrame) {
  ExpectOk(R"({"cmd":"key","key":"P"})");
  ExpectOk(R"({"cmd":"advance","frames":2})");
  ASSERT_EQ(probe_->frames.size(), 2u);
  EXPECT_TRUE(probe_->frames[0].keyP);
  EXPECT_FALSE(probe_->frames[1].keyP);
}

TEST_F(AutomationSessionTest, ClickReachesOnlyAShownButtonOfThatName) {
  // Here ok tells whether the tap reached the named button, and clicked whether the button acted
  // on it. btn_Off is reached but not interactable, so it answers ok with clicked false and the
  // counter stays put.
  struct Case {
    const char* name;
    bool ok;
    bool clicked;
  };
  for (const Case& c : {Case{"btn_Live", true, true}, Case{"btn_Off", true, false}, Case{"btn_Hidden", false, false},
                        Case{"btn_InHiddenPanel", false, false}, Case{"text_NoButton", false, false},
                        Case{"btn_Nowhere", false, false}, Case{"btn_Covered", false, false}}) {
    const int before = counter_.clicks;
    const Json answer = Ask(std::string(R"({"cmd":"click","name":")") + c.name + "\"}");
    EXPECT_EQ(answer["ok"], c.ok) << c.name << " -> " << answer.dump();
    if (c.ok) {
      EXPECT_EQ(answer["clicked"], c.clicked) << c.name;
    } else if (std::string(c.name) == "btn_Covered") {
      EXPECT_EQ(answer["error"], "click: \"btn_Covered\" is covered: a tap at its centre reaches \"Modal\"");
    } else {
      // Hidden objects, objects without a Button and unknown names share one message; only the
      // covered button gets another, naming what lies on top.
      EXPECT_EQ(answer["error"], std::string("click: no active object named \"") + c.name + "\" has a Button");
    }
    EXPECT_EQ(counter_.clicks - before, c.clicked ? 1 : 0) << c.name;
  }
}

TEST_F(AutomationSessionTest, PauseAndResumeReachTheComponents) {
  const Json paused = Ask(R"({"cmd":"pause"})");
  // Comparing the text pins the order of the fields as well as their values.
  EXPECT_EQ(paused.dump(), R"({"ok":true,"paused":true})");
  EXPECT_TRUE(engine_.AppPaused());
  ExpectOk(R"({"cmd":"resume"})");
  EXPECT_FALSE(engine_.AppPaused());
  EXPECT_EQ(probe_->pauses, (std::vector<bool>{true, false}));
}

TEST_F(AutomationSessionTest, StateDumpCarriesTheClockTheGamesFieldsAndTheNewLogLines) {
  // The callback adds fields to the state object while it is being written, which is why CurLevel
  // lands between the clock and the log in the key order checked below.
  session_.SetGameState([](JsonWriter& state) { state.Field("CurLevel", 4); });
  engine_.GetLog().Write("first");
  ExpectOk(R"({"cmd":"advance","frames":2})");
  const Json first = Ask(R"({"cmd":"state"})");
  EXPECT_EQ(first["ok"], true);
  const Json& state = first["state"];
  std::vector<std::string> keys;
  for (const auto& [key, value] : state.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"frame", "time", "CurLevel", "log"}));
  EXPECT_EQ(state["frame"], 2);
  EXPECT_EQ(state["CurLevel"], 4);
  EXPECT_EQ(state["log"], Json::array({"first"}));

  engine_.GetLog().Write("second");
  // Asking for the state takes the new log lines with it. So "first" is not repeated here, and a
  // further request with nothing written in between gives an empty array, not a missing field.
  EXPECT_EQ(Ask(R"({"cmd":"state"})")["state"]["log"], Json::array({"second"}));
  EXPECT_EQ(Ask(R"({"cmd":"state"})")["state"]["log"], Json::array());
}

TEST_F(AutomationSessionTest, RunAnswersEveryCommandLineAndStopsAtQuit) {
  // Ten lines go in and seven answers come out: the empty line and the one of blanks get none, and
  // nothing after quit is read as a command. The byte 0xff is not valid UTF-8, so the error about
  // it must still be written as JSON that parses.
  std::istringstream in(
      "{\"cmd\":\"advance\",\"frames\":1}\n"
      "\n"
      "   \r\n"
      "nonsense\n"
      "{\"cmd\":\"fly\"}\n"
      "\xff\n"
      "{\"cmd\":\"advance\",\"frames\":\"two\"}\n"
      "{\"cmd\":\"advance\",\"frames\":2}\n"
      "{\"cmd\":\"quit\"}\n"
      "{\"cmd\":\"advance\",\"frames\":5}\n");
  std::ostringstream out;
  EXPECT_EQ(session_.Run(in, out), 0);

  std::vector<Json> answers;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
  ASSERT_EQ(answers.size(), 7u) << out.str();
  const std::vector<bool> ok{true, false, false, false, false, true, true};
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(answers[i]["ok"], ok[i]) << answers[i].dump();
    if (!ok[i]) {
      EXPECT_FALSE(answers[i]["error"].get<std::string>().empty());
    }
  }
  // One frame from the first advance and two from the later one. The four bad lines between them
  // ran nothing, and the five frames after quit are not added.
  EXPECT_EQ(answers[5]["frame"], 3);
  EXPECT_EQ(engine_.Time().FrameCount(), 3);
}

TEST_F(AutomationSessionTest, ALineTooLongIsAnsweredWithoutBeingKeptAndTheNextLineRuns) {
  // A quit buried in a line too long to read must not end the session.
  std::istringstream in(std::string(MaxLineBytes * 4, ' ') +
                        "{\"cmd\":\"quit\"}\n{\"cmd\":\"advance\",\"frames\":1}\n");
  std::ostringstream out;
  EXPECT_EQ(session_.Run(in, out), 0);
  std::istringstream lines(out.str());
  std::vector<Json> answers;
  for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
  // One refusal for the whole long line, then the advance. Had the line been cut into pieces, each
  // piece could have brought an answer of its own.
  ASSERT_EQ(answers.size(), 2u) << out.str().substr(0, 400);
  EXPECT_EQ(answers[0]["error"], "a line may hold at most 65536 bytes");
  EXPECT_EQ(answers[1]["frame"], 1);
}

// A line is measured without its ending, whichever ending it has.
TEST_F(AutomationSessionTest, LinesEndingInCrLfAreTakenAsLinesEndingInLf) {
  const std::string advance = "{\"cmd\":\"advance\",\"frames\":1}";
  // Blanks after the object are valid JSON, so padding makes a command of exactly MaxLineBytes
  // that still runs; the third case is one byte longer.
  const std::string longest = advance + std::string(MaxLineBytes - advance.size(), ' ');
  struct Case {
    std::string line;
    bool accepted;
  };
  const Case cases[] = {{advance, true}, {longest, true}, {longest + " ", false}};
  // The last two endings have no line feed, so there the line is closed by the end of the input.
  // With "\r\n" the longest line takes MaxLineBytes + 2 bytes of the stream and must still be
  // accepted.
  for (const std::string ending : {"\n", "\r\n", "\r", ""}) {
    for (const Case& c : cases) {
      // Dumping the ending as JSON shows it as an escape sequence, where raw control characters
      // would garble the message.
      SCOPED_TRACE(std::to_string(c.line.size()) + " bytes, ending " + Json(ending).dump());
      std::istringstream in(c.line + ending);
      std::ostringstream out;
      ASSERT_EQ(session_.Run(in, out), 0);
      const Json answer = Json::parse(out.str());
      EXPECT_EQ(answer["ok"], c.accepted) << answer.dump().substr(0, 200);
    }
  }
}

TEST_F(AutomationSessionTest, OutsideTextComesBackCutInErrors) {
  // Long enough to need cutting, yet short enough that the whole line stays within 65536 bytes;
  // otherwise the refusal for length would hide the errors meant here.
  const std::string name(65500, 'b');
  // The long text stands in turn as a field's value, as the command and as a field's name, three
  // places whose errors quote it.
  const Json answers[] = {
      session_.Answer(Json{{"cmd", "click"}, {"name", name}}.dump()),
      session_.Answer(Json{{"cmd", name}}.dump()),
      session_.Answer(Json{{"cmd", "state"}, {name, 1}}.dump()),
  };
  for (const Json& answer : answers) {
    EXPECT_EQ(answer["ok"], false);
    const std::string error = answer["error"];
    EXPECT_LT(error.size(), 300u) << error.substr(0, 300);
    // The dots come after the closing quote, so they can't be mistaken for part of the quoted
    // text.
    EXPECT_NE(error.find("\"" + std::string(kQuotedBytes, 'b') + "\"..."), std::string::npos) << error.substr(0, 300);
  }
}

TEST_F(AutomationSessionTest, RunEndsAtTheEndOfInputWithoutQuit) {
  std::istringstream in("{\"cmd\":\"advance\",\"frames\":1}");
  std::ostringstream out;
  EXPECT_EQ(session_.Run(in, out), 0);
  // The time is dumped from the same double, so both sides have the same digits.
  EXPECT_EQ(out.str(), "{\"ok\":true,\"frame\":1,\"time\":" + Json(engine_.Time().FrameTime()).dump() + "}\n");
}

TEST_F(AutomationSessionTest, AGameFailureEndsTheSessionWithAnAnswerAndAFailingStatus) {
  probe_->failNextFrame = true;
  std::istringstream in("{\"cmd\":\"advance\",\"frames\":1}\n{\"cmd\":\"state\"}\n");
  std::ostringstream out;
  EXPECT_EQ(session_.Run(in, out), 1);
  // The whole output must parse as one JSON value, so a second answer for the state line would
  // make this throw.
  const Json answer = Json::parse(out.str());
  EXPECT_EQ(answer["ok"], false);
  EXPECT_EQ(answer["error"], "the game failed, session ended: probe broke");
}

}  // namespace
}  // namespace pellora
