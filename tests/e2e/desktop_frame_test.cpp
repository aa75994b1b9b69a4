#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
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
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
    return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
  }
  std::size_t DistinctColours() const {
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
      colours.insert(static_cast<std::uint32_t>(image.pixels[i]) << 16 | static_cast<std::uint32_t>(image.pixels[i + 1]) << 8 |
                     image.pixels[i + 2]);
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
    const std::string command = "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "
                                "xvfb-run -a -s '-screen 0 1280x1024x24' '" + std::string(PELLORA_BINARY) +
                                "' --scene 1 --data-dir '" + (folder_.Path() / "Data").string() + "' --script '" +
                                scriptFile.string() + "' --capture '" + capture.string() + "' > '" + out.string() +
                                "' 2> '" + err.string() + "'";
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
  const Rgb centre = frame.At(270, 480);
  EXPECT_GT(Distance(centre, backdrop), 150) << "board centre " << centre << ", backdrop " << backdrop;
  const Pixel ball = OnScreen(run.state, PlayerBall(run.state)["position"], 540, 960);
  ASSERT_TRUE(ball.x >= 0 && ball.x < 540 && ball.y >= 0 && ball.y < 960) << run.state.dump();
  const Rgb ballColour = frame.At(ball.x, ball.y);
  EXPECT_GT(Distance(ballColour, backdrop), 100) << "ball " << ballColour << ", backdrop " << backdrop;
  EXPECT_GT(Distance(ballColour, centre), 100) << "ball " << ballColour << ", board " << centre;
}

TEST_F(DesktopFrameTest, AfterASwipeTheFrameShowsTheBallWhereItRolled) {
  const WindowRun before = Play({R"({"cmd":"advance","seconds":1})"}, "level1.png");
  const WindowRun after = Play({R"({"cmd":"advance","seconds":1})", R"({"cmd":"swipe","direction":"Up"})",
                                R"({"cmd":"advance","seconds":1.5})"},
                               "level1-after-swipe.png");
  ASSERT_EQ(before.exitCode, 0) << before.err;
  ASSERT_EQ(after.exitCode, 0) << after.err;
  ASSERT_EQ(after.frame.image.width, 540) << after.err;

  const json& start = PlayerBall(before.state)["position"];
  const json& end = PlayerBall(after.state)["position"];
  ASSERT_NE(start, end) << "the ball did not move: " << after.state.dump();
  const Pixel from = OnScreen(before.state, start, 540, 960);
  const Pixel to = OnScreen(after.state, end, 540, 960);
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
