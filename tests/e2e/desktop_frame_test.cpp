#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/resources/texture.h"
#include "tests/e2e/pellora_process.h"
#include "tests/platform/prefs/temp_folder.h"

namespace pellora {
namespace {

using nlohmann::json;
using testing::TempFolder;

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
};

int Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

std::ostream& operator<<(std::ostream& out, Rgb c) { return out << "rgb(" << c.r << "," << c.g << "," << c.b << ")"; }

struct Picture {
  Texture image;

  // x from the left, y from the top.
  Rgb At(int x, int y) const {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
    return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
  }
  std::size_t DistinctColours() const {
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
      colours.insert(static_cast<std::uint32_t>(image.pixels[i]) << 16 |
                     static_cast<std::uint32_t>(image.pixels[i + 1]) << 8 | image.pixels[i + 2]);
    }
    return colours.size();
  }
};

struct Pixel {
  int x = 0;
  int y = 0;
};

// What one scripted session in the window left behind.
struct WindowRun {
  int exitCode = -1;
  std::string err;
  json state;
  Picture frame;
};

// Where the board's camera shows a world point, from the camera in a state dump.
Pixel OnScreen(const json& state, const json& world, int width, int height) {
  const json& camera = state["camera"];
  const float halfHeight = camera["orthographicSize"].get<float>();
  const float halfWidth = halfHeight * static_cast<float>(width) / static_cast<float>(height);
  const float dx = world[0].get<float>() - camera["position"][0].get<float>();
  const float dz = world[2].get<float>() - camera["position"][2].get<float>();
  const float fromBottom = (dz / halfHeight + 1.0f) * 0.5f * static_cast<float>(height);
  return {static_cast<int>(std::lround((dx / halfWidth + 1.0f) * 0.5f * static_cast<float>(width))),
          static_cast<int>(std::lround(static_cast<float>(height) - fromBottom))};
}

// The object of a template tree by name, null when there is none.
const json* FindObject(const json& object, const std::string& name) {
  if (object.value("name", "") == name) return &object;
  if (!object.contains("children")) return nullptr;
  for (const json& child : object["children"]) {
    if (const json* found = FindObject(child, name)) return found;
  }
  return nullptr;
}

// Pixel box (rows from the top) of a UI object laid out on a panel that covers the whole
// 540 x 960 screen, where a reference unit is half a pixel: from its template.
struct PixelBox {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
};

// An object laid out in a panel (or the panel's safe area, the whole window here) of the 540 x
// 960 window, by its anchor, pivot, size and position.
PixelBox OnPanel(const json& object) {
  const json& position = object["position"];
  json size;
  json anchor = json::array({0.5, 0.5, 0});
  json pivot = json::array({0.5, 0.5, 0});
  for (const json& component : object["components"]) {
    if (component["type"] != "RectTransform") continue;
    size = component["sizeDelta"];
    if (component.contains("anchorMin")) anchor = component["anchorMin"];
    if (component.contains("pivot")) pivot = component["pivot"];
  }
  const auto centre = [&](std::size_t axis, float extent) {
    return (anchor[axis].get<float>() - 0.5f) * extent + position[axis].get<float>() +
           (0.5f - pivot[axis].get<float>()) * size[axis].get<float>();
  };
  const float cx = 270.0f + centre(0, 1080.0f) * 0.5f;
  const float cy = 480.0f - centre(1, 1920.0f) * 0.5f;
  const float hw = size[0].get<float>() * 0.25f;
  const float hh = size[1].get<float>() * 0.25f;
  return {std::max(0, static_cast<int>(cx - hw)), std::max(0, static_cast<int>(cy - hh)),
          std::min(540, static_cast<int>(cx + hw)), std::min(960, static_cast<int>(cy + hh))};
}

// What is drawn over the plain ground of a box: pixels far from its commonest colour, and the
// first and last columns they reach.
struct Ink {
  int pixels = 0;
  int firstColumn = 0;
  int lastColumn = -1;
  int Span() const { return lastColumn - firstColumn + 1; }
};

Ink InkIn(const Picture& frame, const PixelBox& box) {
  std::map<std::uint32_t, int> counts;
  const auto key = [](Rgb c) { return static_cast<std::uint32_t>(c.r << 16 | c.g << 8 | c.b); };
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) ++counts[key(frame.At(x, y))];
  }
  std::uint32_t ground = 0;
  int most = 0;
  for (const auto& [colour, count] : counts) {
    if (count > most) {
      ground = colour;
      most = count;
    }
  }
  const Rgb groundColour{static_cast<int>(ground >> 16), static_cast<int>(ground >> 8 & 0xFF),
                         static_cast<int>(ground & 0xFF)};
  Ink ink;
  ink.firstColumn = box.x1;
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      if (Distance(frame.At(x, y), groundColour) <= 150) continue;
      ++ink.pixels;
      ink.firstColumn = std::min(ink.firstColumn, x);
      ink.lastColumn = std::max(ink.lastColumn, x);
    }
  }
  return ink;
}

const json& PlayerBall(const json& state) {
  for (const json& ball : state["balls"]) {
    if (ball["isPlayer"] == true) return ball;
  }
  static const json none;
  ADD_FAILURE() << "no player ball in " << state.dump();
  return none;
}

// Runs the desktop game on a virtual display and keeps the frames it captures beside the
// build, for a person (or CI) to look at.
class DesktopFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  }

  static std::filesystem::path CaptureFolder() {
    const std::filesystem::path folder = std::filesystem::path(PELLORA_BINARY).parent_path() / "desktop-captures";
    std::filesystem::create_directories(folder);
    return folder;
  }

  // Straight into the game scene. The script ends with a state dump, then the session closes
  // and writes its last frame.
  // ctest runs the tests side by side, so each names its own capture.
  WindowRun Play(std::vector<std::string> script, const std::string& captureName) {
    script.push_back(R"({"cmd":"state"})");
    std::string text;
    for (const std::string& line : script) text += line + "\n";
    const std::filesystem::path scriptFile = folder_.Path() / "script.jsonl";
    testing::WriteBytes(scriptFile, text);
    const std::filesystem::path capture = CaptureFolder() / captureName;
    std::filesystem::remove(capture);
    const std::filesystem::path out = folder_.Path() / "out";
    const std::filesystem::path err = folder_.Path() / "err";
    // Mesa's driver keeps a few allocations past its unloading, which the leak checker of a
    // sanitized build would count as ours; the game code is leak-checked by the other tests.
    const std::string command =
        "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "
        "xvfb-run -a -s '-screen 0 1280x1024x24' '" +
        std::string(PELLORA_BINARY) + "' --scene 1 --data-dir '" + (folder_.Path() / "Data").string() + "' --script '" +
        scriptFile.string() + "' --capture '" + capture.string() + "' > '" + out.string() + "' 2> '" + err.string() +
        "'";
    WindowRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = testing::ReadBytes(err);
    std::istringstream answers(testing::ReadBytes(out));
    for (std::string line; std::getline(answers, line);) run.state = json::parse(line, nullptr, false)["state"];
    if (std::filesystem::exists(capture)) {
      run.frame.image = DecodePng(capture.string(), testing::ReadBytes(capture));
    }
    return run;
  }

  TempFolder folder_;
};

TEST_F(DesktopFrameTest, TheFirstFrameShowsTheBoardAndTheBallOnTheBackdrop) {
  const WindowRun run = Play({R"({"cmd":"advance","seconds":1})"}, "level1.png");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Picture& frame = run.frame;
  ASSERT_EQ(frame.image.width, 540) << run.err;
  ASSERT_EQ(frame.image.height, 960);
  // Lit, textured meshes: far from a blank or flat picture.
  EXPECT_GT(frame.DistinctColours(), 100u);

  const Rgb backdrop = frame.At(4, 4);
  // A tile's top beside the track that runs through the middle of the board.
  const Rgb centre = frame.At(310, 480);
  EXPECT_GT(Distance(centre, backdrop), 150) << "board centre " << centre << ", backdrop " << backdrop;
  const Pixel ball = OnScreen(run.state, PlayerBall(run.state)["position"], 540, 960);
  ASSERT_TRUE(ball.x >= 0 && ball.x < 540 && ball.y >= 0 && ball.y < 960) << run.state.dump();
  const Rgb ballColour = frame.At(ball.x, ball.y);
  EXPECT_GT(Distance(ballColour, backdrop), 100) << "ball " << ballColour << ", backdrop " << backdrop;
  EXPECT_GT(Distance(ballColour, centre), 100) << "ball " << ballColour << ", board " << centre;
}

TEST_F(DesktopFrameTest, TheLevelTitleAndTheCoinCounterShowTheirTextInTheirRectangles) {
  const WindowRun run = Play({R"({"cmd":"advance","seconds":1})"}, "level1-texts.png");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.frame.image.width, 540) << run.err;
  const json scene =
      json::parse(testing::ReadBytes(std::filesystem::path(PELLORA_RESOURCE_DIR) / "Scenes/GameScene.json"));
  struct Case {
    const char* panel;
    const char* text;
    // Ink a line of that text leaves at its size: strokes, not a stray edge.
    int leastInk;
    // How far across the box the line reaches, as a fraction of the box's width.
    float leastSpan;
  };
  // "0" is one digit 32 pixels high; "Level 01" is eight glyphs 38 pixels high across most of its box.
  for (const Case c : {Case{"GlobalPanel", "text_Coin", 60, 0.08f}, Case{"MainPanel", "text_Level", 300, 0.6f}}) {
    const json* panel = FindObject(scene, c.panel);
    const json* text = FindObject(scene, c.text);
    ASSERT_TRUE(panel != nullptr && text != nullptr) << c.text;
    ASSERT_EQ((*panel)["components"][0]["anchorMax"], json::array({1, 1, 0})) << c.panel << " covers the screen";

    const PixelBox box = OnPanel(*text);
    const Ink ink = InkIn(run.frame, box);
    const std::string where = std::string(c.text) + " in " + std::to_string(box.x0) + "," + std::to_string(box.y0) +
                              " to " + std::to_string(box.x1) + "," + std::to_string(box.y1);
    EXPECT_GT(ink.pixels, c.leastInk) << where;
    EXPECT_LT(ink.pixels, (box.x1 - box.x0) * (box.y1 - box.y0) / 2) << where << ": a filled block, not text";
    EXPECT_GE(ink.Span(), static_cast<int>(c.leastSpan * static_cast<float>(box.x1 - box.x0))) << where;
  }
}

TEST_F(DesktopFrameTest, AfterASwipeTheFrameShowsTheBallWhereItRolled) {
  const WindowRun before = Play({R"({"cmd":"advance","seconds":1})"}, "level1-before-swipe.png");
  const WindowRun after = Play(
      {R"({"cmd":"advance","seconds":1})", R"({"cmd":"swipe","direction":"Up"})", R"({"cmd":"advance","seconds":1.5})"},
      "level1-after-swipe.png");
  ASSERT_EQ(before.exitCode, 0) << before.err;
  ASSERT_EQ(after.exitCode, 0) << after.err;
  ASSERT_EQ(after.frame.image.width, 540) << after.err;

  const json& start = PlayerBall(before.state)["position"];
  const json& end = PlayerBall(after.state)["position"];
  ASSERT_NE(start, end) << "the ball did not move: " << after.state.dump();
  const Pixel from = OnScreen(before.state, start, 540, 960);
  // It rolled into the hole, and shows sunk in its middle.
  const json& hole = after.state["holes"][0]["position"];
  ASSERT_LT(std::hypot(end[0].get<float>() - hole[0].get<float>(), end[2].get<float>() - hole[2].get<float>()), 0.5f);
  const Pixel to = OnScreen(after.state, hole, 540, 960);
  EXPECT_GT(Distance(before.frame.At(from.x, from.y), after.frame.At(from.x, from.y)), 100)
      << "the ball still shows where it started";
  EXPECT_GT(Distance(before.frame.At(to.x, to.y), after.frame.At(to.x, to.y)), 100)
      << "the ball does not show where it rolled to";
}

TEST(DesktopHostTest, WithoutADisplayItSaysSoAndPointsToHeadless) {
  TempFolder folder;
  const testing::ProcessResult run =
      testing::RunPellora({"--data-dir", (folder.Path() / "Data").string()}, "",
                          {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.err.find("pellora --headless"), std::string::npos) << run.err;
  EXPECT_TRUE(run.out.empty()) << run.out;
}

}  // namespace
}  // namespace pellora
