#include "feedback/vibrate_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "feedback/easy_vibro.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "tests/feedback/feedback_fixture.h"

namespace pellora {
namespace {

using Calls = std::vector<std::string>;

// The switches act at different depths. With isVibrate off, VibrateManager stops before the bridge
// is touched, so no calls are expected; with hasVibrate off, a plain vibration still looks up the
// service and asks hasVibrator() before it stops. A pattern goes through even then.
TEST(VibrationTableTest, EachVibrationReachesTheServiceAsTheSwitchesAndTheDeviceAllow) {
  struct Case {
    const char* name;
    bool isVibrate;
    bool hasVibrate;
    bool hasVibrator;
    std::function<void()> act;
    Calls calls;
  };
  const Calls lookUp = {"getSystemService(vibrator)", "hasVibrator()"};
  // Copies the two look-up calls and adds the one expected after them, so lookUp itself stays as
  // it is for the other rows.
  const auto then = [&](std::string last) {
    Calls calls = lookUp;
    calls.push_back(std::move(last));
    return calls;
  };
  const std::vector<Case> cases = {
      {"medium", true, true, true, VibrateManager::VibrateMedium, then("vibrate(30)")},
      {"hard", true, true, true, VibrateManager::VibrateHard, then("vibrate(50)")},
      {"any length", true, true, true, [] { VibrateManager::Vibrate(7); }, then("vibrate(7)")},
      {"vibration off", false, true, true, VibrateManager::VibrateHard, {}},
      {"no vibrator", true, true, false, VibrateManager::VibrateHard, lookUp},
      {"wrapper switch off", true, false, true, VibrateManager::VibrateHard, lookUp},
      {"pattern, wrapper switch off", true, false, true,
       [] {
         EasyVibro::Vibrate({0, 100, 50}, -1);
       },
       then("vibrate([0 100 50], -1)")},
      {"pattern, no vibrator", true, true, false, [] { EasyVibro::Vibrate({100}, 0); }, lookUp},
      {"cancel", true, true, true, EasyVibro::Cancel, then("cancel()")},
      {"cancel, no vibrator", true, true, false, EasyVibro::Cancel, lookUp},
  };
  for (const Case& c : cases) {
    // A new Engine for each row brings both switches back on and makes the service look-up happen
    // again; otherwise later rows would lack the getSystemService call.
    Engine app{"/nonexistent"};
    auto bridge = std::make_unique<StandInOsBridge>(c.hasVibrator);
    // Taken before the bridge is moved into the device. The move hands over the pointer, not the
    // object, so the reference holds while app lives.
    const StandInOsBridge& os = *bridge;
    app.GetDevice().SetBridge(std::move(bridge));
    VibrateManager::SetIsVibrate(c.isVibrate);
    if (!c.hasVibrate) EasyVibro::SetHasVibrate(false);
    c.act();
    EXPECT_EQ(testing::DescribeCalls(os), c.calls) << c.name;
  }
}

class VibrateManagerTest : public testing::FeedbackFixture {};

// The text form of 30 is the same for any integer width, so the raw argument is compared: the
// variant must hold an int64_t. Index 2 is the vibrate call, after the look-up and hasVibrator().
TEST_F(VibrateManagerTest, TheDurationCrossesAsA64BitInteger) {
  VibrateManager::VibrateMedium();
  ASSERT_EQ(bridge_->Calls().size(), 3u);
  EXPECT_EQ(bridge_->Calls()[2].args, std::vector<OsArg>{std::int64_t{30}});
}

// The service object is kept after the first call, but hasVibrator() is asked again before the
// second vibration.
TEST_F(VibrateManagerTest, TheServiceIsLookedUpOnceARun) {
  VibrateManager::VibrateMedium();
  VibrateManager::VibrateHard();
  EXPECT_EQ(OsCalls(),
            (Calls{"getSystemService(vibrator)", "hasVibrator()", "vibrate(30)", "hasVibrator()", "vibrate(50)"}));
}

// An OS with no vibrator service at all, as a desktop has.
class NoServiceBridge : public OsBridge {
 public:
  OsObject CurrentActivity() override { return MakeObject("android.app.Activity", 1); }

 protected:
  // An empty result for whatever is asked, so the look-up yields no service object.
  OsResult Invoke(const OsObject&, std::string_view, const std::vector<OsArg>&) override { return {}; }
};

TEST_F(VibrateManagerTest, WithoutAServiceNothingVibratesAndNothingFails) {
  engine_.GetDevice().SetBridge(std::make_unique<NoServiceBridge>());
  EXPECT_FALSE(EasyVibro::HasVibrator());
  VibrateManager::VibrateHard();
  EasyVibro::Cancel();
  // Three requests leave one call, so a look-up that found nothing is not repeated either. The
  // calls are read through the device because bridge_ still points at the fixture's first bridge.
  EXPECT_EQ(engine_.GetDevice().Bridge().Calls().size(), 1u) << "only the look-up";
}

// An OS that refuses to vibrate.
class RefusingBridge : public StandInOsBridge {
 protected:
  OsResult Invoke(const OsObject& target, std::string_view method, const std::vector<OsArg>& args) override {
    if (method == "vibrate") throw OsCallError("vibrate: permission denied");
    return StandInOsBridge::Invoke(target, method, args);
  }
};

TEST_F(VibrateManagerTest, ARefusedCallIsLoggedNotThrown) {
  engine_.GetDevice().SetBridge(std::make_unique<RefusingBridge>());
  EXPECT_NO_THROW(VibrateManager::VibrateMedium());
  EXPECT_EQ(engine_.GetLog().TakeNewLines(), std::vector<std::string>{"EasyVibro: vibrate: permission denied"});
}

TEST(VibrateManagerRestartTest, EveryStartOfTheAppHasBothSwitchesOn) {
  {
    // The inner block ends this engine before the second is built, as closing and reopening the
    // app would.
    Engine first{"/nonexistent"};
    VibrateManager::SetIsVibrate(false);
    EasyVibro::SetHasVibrate(false);
  }
  Engine second{"/nonexistent"};
  EXPECT_TRUE(VibrateManager::IsVibrate());
  EXPECT_TRUE(EasyVibro::HasVibrate());
}

}  // namespace
}  // namespace pellora
