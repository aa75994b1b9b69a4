#include "platform/device/stand_in_os_bridge.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace pellora {
namespace {

using Longs = std::vector<std::int64_t>;

class StandInOsBridgeTest : public ::testing::Test {
 protected:
  // The lookup is itself a recorded call, so it adds one to the counts in each test that uses it.
  OsObject Vibrator() {
    const OsResult service = bridge_.CurrentActivity().Call("getSystemService", std::string("vibrator"));
    return std::get<OsObject>(service);
  }

  StandInOsBridge bridge_;
};

TEST_F(StandInOsBridgeTest, TheVibratorServiceTakesTheCallsOfTheTableAndEveryCallIsKept) {
  const OsObject vibrator = Vibrator();
  EXPECT_EQ(vibrator.ClassName(), StandInOsBridge::VibratorClass);
  EXPECT_EQ(vibrator.Call("hasVibrator"), OsResult(true));
  // The int64_t is what makes this vibrate(long); a plain int would be refused. An empty OsResult
  // stands for a call that returns nothing.
  EXPECT_EQ(vibrator.Call("vibrate", std::int64_t{30}), OsResult());
  EXPECT_EQ(vibrator.Call("vibrate", Longs{0, 100, 50}, std::int32_t{-1}), OsResult());
  EXPECT_EQ(vibrator.Call("cancel"), OsResult());

  const std::deque<OsCall>& calls = bridge_.Calls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].className, StandInOsBridge::ActivityClass);
  EXPECT_EQ(calls[0].method, "getSystemService");
  EXPECT_EQ(calls[0].args, std::vector<OsArg>{std::string("vibrator")});
  EXPECT_EQ(calls[2].className, StandInOsBridge::VibratorClass);
  EXPECT_EQ(calls[2].args, std::vector<OsArg>{std::int64_t{30}});
  EXPECT_EQ(calls[3].args, (std::vector<OsArg>{Longs{0, 100, 50}, std::int32_t{-1}}));
  EXPECT_EQ(calls[4].method, "cancel");
}

TEST_F(StandInOsBridgeTest, HasVibratorAnswersAsConfigured) {
  bridge_.SetHasVibrator(false);
  EXPECT_EQ(Vibrator().Call("hasVibrator"), OsResult(false));
}

TEST_F(StandInOsBridgeTest, AServiceItDoesNotStandInForIsNull) {
  // An unknown service gives a null result and not an error, unlike an unknown method.
  EXPECT_EQ(bridge_.CurrentActivity().Call("getSystemService", std::string("audio")), OsResult());
}

TEST_F(StandInOsBridgeTest, ACallWithNoSuchSignatureIsRefusedByNameAndStillKept) {
  struct Case {
    std::string method;
    std::vector<OsArg> args;
    std::string message;
  };
  // Each case misses by one detail: an argument's type, a missing or extra argument, or the case
  // of a letter. The message spells the types as Java does, so int32_t shows as int and Longs as
  // long[].
  const std::vector<Case> cases = {
      {"vibrate", {std::int32_t{30}}, "android.os.Vibrator has no method vibrate(int)"},
      {"vibrate", {Longs{100}}, "android.os.Vibrator has no method vibrate(long[])"},
      {"vibrate", {Longs{100}, std::int64_t{-1}}, "android.os.Vibrator has no method vibrate(long[], long)"},
      {"hasVibrator", {true}, "android.os.Vibrator has no method hasVibrator(boolean)"},
      {"Vibrate", {std::int64_t{30}}, "android.os.Vibrator has no method Vibrate(long)"},
  };
  const OsObject vibrator = Vibrator();
  for (const Case& c : cases) {
    try {
      vibrator.CallWith(c.method, c.args);
      ADD_FAILURE() << c.message << ": accepted";
    } catch (const OsCallError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
  // One lookup plus five refused calls makes six.
  EXPECT_EQ(bridge_.Calls().size(), 1 + cases.size());
  // Methods belong to their class: the vibrator's are not found on the activity.
  EXPECT_THROW(bridge_.CurrentActivity().Call("hasVibrator"), OsCallError);
}

TEST_F(StandInOsBridgeTest, TakeNewCallsHandsOverEachCallOnce) {
  const OsObject vibrator = Vibrator();
  EXPECT_EQ(bridge_.TakeNewCalls().items.size(), 1u);
  vibrator.Call("cancel");
  const NewOsCalls fresh = bridge_.TakeNewCalls();
  ASSERT_EQ(fresh.items.size(), 1u);
  EXPECT_EQ(fresh.items[0].method, "cancel");
  EXPECT_EQ(fresh.dropped, 0u);
  EXPECT_TRUE(bridge_.TakeNewCalls().items.empty());
}

TEST_F(StandInOsBridgeTest, OnlyTheMostRecentCallsAreKeptAndATakeCountsThoseThatWentUnread) {
  const OsObject vibrator = Vibrator();
  // This marks the lookup as read. Otherwise it would be pushed out unread below and make the
  // dropped count 6.
  bridge_.TakeNewCalls();
  const std::size_t made = OsBridge::KeptCalls + 5;
  for (std::size_t i = 0; i < made; ++i) vibrator.Call("vibrate", static_cast<std::int64_t>(i));
  ASSERT_EQ(bridge_.Calls().size(), OsBridge::KeptCalls);
  // Calls are numbered from 0 and five too many are made, so 0 to 4 are gone and the oldest kept
  // is 5.
  EXPECT_EQ(bridge_.Calls().front().args, std::vector<OsArg>{std::int64_t{5}});

  const NewOsCalls fresh = bridge_.TakeNewCalls();
  EXPECT_EQ(fresh.dropped, 5u);
  ASSERT_EQ(fresh.items.size(), OsBridge::KeptCalls);
  EXPECT_EQ(fresh.items.back().args, std::vector<OsArg>{static_cast<std::int64_t>(made - 1)});

  vibrator.Call("cancel");
  const NewOsCalls next = bridge_.TakeNewCalls();
  // The dropped count covers only the time since the previous take, so it starts again from zero.
  EXPECT_EQ(next.dropped, 0u);
  ASSERT_EQ(next.items.size(), 1u);
  EXPECT_EQ(next.items[0].method, "cancel");
}

TEST(OsObjectTest, ANullHandleOrOneWhoseBridgeIsGoneReachesNothing) {
  EXPECT_EQ(OsObject().Call("hasVibrator"), OsResult());
  OsObject vibrator;
  {
    // The bridge dies at the end of this block while the handle lives on, and the handle must then
    // act as null instead of reaching into the destroyed bridge.
    auto bridge = std::make_unique<StandInOsBridge>();
    vibrator = std::get<OsObject>(bridge->CurrentActivity().Call("getSystemService", std::string("vibrator")));
  }
  EXPECT_TRUE(vibrator.IsNull());
  EXPECT_EQ(vibrator.Call("hasVibrator"), OsResult());
}

}  // namespace
}  // namespace pellora
