/*
 * Checks how an ad element changes state, which hooks and events it raises, and when it reloads by
 * itself. The fixture's element writes its hooks and events into one list, which is compared
 * whole, so a missing, extra or misplaced call fails. All tests but the simulated show force a
 * starting state with SetAdState before they apply an operation; the timed ones also run the
 * engine's frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/ad_element.h"
#include "tests/ads/ads_fixture.h"

namespace pellora {
namespace {

// Writes down every hook and event, in order.
class RecordingInterstitial : public AdInterstitial {
 public:
  std::vector<std::string> calls;

  void Record(const std::string& what) { calls.push_back(what); }
  void OnLoaded(AdElement&) { Record("EventAdLoaded"); }
  void OnImpression(AdElement&) { Record("EventAdImpression"); }
  void OnFailed(AdElement&) { Record("EventAdFailedToLoad"); }
  void OnClosed(AdElement&) { Record("EventAdClosed"); }
  void OnReward(AdElement&) { Record("EventUserEarnedReward"); }

 protected:
  // The hooks only record, so nothing reports back: after Load the element stays in Loading until
  // a test emits a result.
  void PerformLoad() override { Record("PerformLoad"); }
  void PerformShow() override { Record("PerformShow"); }
  void PerformHide() override { Record("PerformHide"); }
  void PerformDestory() override { Record("PerformDestory"); }
};

class AdElementTest : public testing::AdsFixture {
 protected:
  AdElementTest() {
    Boot(Network(0.5), SplashKind::Interstitial, SceneIndex::AdTest);
    // The element is both source and listener, so its events land in calls beside the hooks.
    ad.EventAdLoaded.Subscribe(&ad, &RecordingInterstitial::OnLoaded);
    ad.EventAdImpression.Subscribe(&ad, &RecordingInterstitial::OnImpression);
    ad.EventAdFailedToLoad.Subscribe(&ad, &RecordingInterstitial::OnFailed);
    ad.EventAdClosed.Subscribe(&ad, &RecordingInterstitial::OnClosed);
    ad.EventUserEarnedReward.Subscribe(&ad, &RecordingInterstitial::OnReward);
  }
  bool BreakShown() { return SdkNetAd::ins->breakView->ActiveInHierarchy(); }

  RecordingInterstitial ad;
};

// OpName indexes its names by these values, so both lists must keep the same order.
enum class Op { Load, Show, Hide, Destory, Loaded, Failed, Impression, Closed, Reward };

const char* OpName(Op op) {
  constexpr const char* names[] = {"Load",
                                   "Show",
                                   "Hide",
                                   "Destory",
                                   "EmitAdLoaded",
                                   "EmitAdFailedToLoad",
                                   "EmitAdImpression",
                                   "EmitAdClosed",
                                   "EmitUserEarnedReward"};
  return names[static_cast<int>(op)];
}

void Apply(AdElement& ad, Op op) {
  switch (op) {
    case Op::Load:
      return ad.Load();
    case Op::Show:
      return ad.Show();
    case Op::Hide:
      return ad.Hide();
    case Op::Destory:
      return ad.Destory();
    case Op::Loaded:
      return ad.EmitAdLoaded();
    case Op::Failed:
      return ad.EmitAdFailedToLoad();
    case Op::Impression:
      return ad.EmitAdImpression();
    case Op::Closed:
      return ad.EmitAdClosed();
    case Op::Reward:
      return ad.EmitUserEarnedReward();
  }
}

// Each row is a start state, an operation, the state after it and the exact calls. From Loaded,
// Show leads to Show with PerformShow; from Loading, the same operation changes and calls nothing.
// Closing leads to Destory with EventAdClosed alone, without PerformDestory.
TEST_F(AdElementTest, EachOperationMovesTheStateAndCallsWhatTheTableSays) {
  using S = AdState;
  struct Case {
    S from;
    Op op;
    S to;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {S::None, Op::Load, S::Loading, {"PerformLoad"}},
      {S::Loading, Op::Load, S::Loading, {}},
      {S::Loaded, Op::Load, S::Loaded, {}},
      {S::Show, Op::Load, S::Loading, {"PerformLoad"}},
      {S::Hide, Op::Load, S::Loading, {"PerformLoad"}},
      {S::LoadFail, Op::Load, S::Loading, {"PerformLoad"}},
      {S::Destory, Op::Load, S::Loading, {"PerformLoad"}},
      {S::Loading, Op::Show, S::Loading, {}},
      {S::Loaded, Op::Show, S::Show, {"PerformShow"}},
      {S::Show, Op::Show, S::Show, {}},
      {S::Loaded, Op::Hide, S::Loaded, {}},
      {S::Show, Op::Hide, S::Hide, {"PerformHide"}},
      {S::Show, Op::Destory, S::Destory, {"PerformDestory"}},
      {S::Destory, Op::Destory, S::Destory, {}},
      {S::Loading, Op::Loaded, S::Loaded, {"EventAdLoaded"}},
      {S::Loading, Op::Failed, S::LoadFail, {"EventAdFailedToLoad"}},
      {S::Show, Op::Impression, S::Show, {"EventAdImpression"}},
      {S::Show, Op::Closed, S::Destory, {"EventAdClosed"}},
      {S::Hide, Op::Reward, S::Hide, {"EventUserEarnedReward"}},
  };
  for (const Case& c : cases) {
    ad.SetAdState(c.from);
    // Drops what the previous row left. No frames run between rows, so no timed reload can slip
    // in.
    ad.calls.clear();
    Apply(ad, c.op);
    EXPECT_EQ(ad.StoredAdState(), c.to) << NameOf(c.from) << " " << OpName(c.op);
    EXPECT_EQ(ad.calls, c.calls) << NameOf(c.from) << " " << OpName(c.op);
  }
}

TEST_F(AdElementTest, CallbacksSeeTheNewState) {
  AdState seen = AdState::None;
  struct Watcher {
    AdState* seen;
    void OnClosed(AdElement& element) { *seen = element.StoredAdState(); }
  } watcher{&seen};
  // This listener reads the state from inside the event: Destory there means the state is set
  // before the event goes out.
  ad.EventAdClosed.Subscribe(&watcher, &Watcher::OnClosed);
  ad.SetAdState(AdState::Show);
  ad.EmitAdClosed();
  EXPECT_EQ(seen, AdState::Destory);
}

TEST_F(AdElementTest, TheBreakViewIsUpFromAnInterstitialsShowToItsClose) {
  ad.SetAdState(AdState::Loaded);
  ad.Show();
  EXPECT_TRUE(BreakShown());
  ad.EmitAdClosed();
  EXPECT_FALSE(BreakShown());
  EXPECT_TRUE(Logged(">>>AdElement.EmitAdClused"));

  // Other kinds leave it alone; any close, or a pause, takes it down.
  AdElement& banner = Ad("Banner");
  AdElement& rewarded = Ad("Rewarded");
  ad.SetAdState(AdState::Loaded);
  ad.Show();
  banner.SetAdState(AdState::Loaded);
  banner.Show();
  rewarded.SetAdState(AdState::Loaded);
  rewarded.Show();
  EXPECT_TRUE(BreakShown());
  // The interstitial itself has not closed; the banner's close alone takes the view down.
  banner.EmitAdClosed();
  EXPECT_FALSE(BreakShown());
  // Raised again by hand, since the close above took it down and the pause needs something to
  // hide.
  SdkNetAd::ins->ShowBreak(&ad);
  engine().SetAppPaused(true);
  EXPECT_FALSE(BreakShown());
}

TEST_F(AdElementTest, AClosedElementLoadsAgainAfterAFifthOfASecondAndAFailedOneAfterFive) {
  struct Case {
    Op op;
    AdState waiting;
    double seconds;
  };
  for (const Case& c : {Case{Op::Closed, AdState::Destory, 0.2}, Case{Op::Failed, AdState::LoadFail, 5.0}}) {
    ad.SetAdState(AdState::Show);
    const double start = engine().Time().FrameTime();
    Apply(ad, c.op);
    // Looks 0.02 s to either side of the reload: after a close, still Destory at 0.18 s and
    // Loading at 0.22 s; after a failure, LoadFail at 4.98 s and Loading at 5.02 s.
    RunUntil(start + c.seconds - 0.02);
    EXPECT_EQ(ad.StoredAdState(), c.waiting) << OpName(c.op);
    RunUntil(start + c.seconds + 0.02);
    EXPECT_EQ(ad.StoredAdState(), AdState::Loading) << OpName(c.op);
  }
}

TEST_F(AdElementTest, ASimulatedShowRaisesImpressionRewardAndCloseHalfASecondApart) {
  const double start = engine().Time().FrameTime();
  SdkNetAd::ins->StartRoutine(ad.simulateShow());
  std::vector<double> times;
  std::size_t seen = 0;
  // The last event is due at 1.5 s and the reload after a close 0.2 s later, so stopping at 1.6 s
  // catches all three events and keeps PerformLoad out of the list.
  while (engine().Time().FrameTime() < start + 1.6) {
    RunFrames(1);
    // The index carries over between frames, so each new call gets the time of the frame it first
    // appears in.
    for (; seen < ad.calls.size(); ++seen) times.push_back(engine().Time().FrameTime() - start);
  }
  EXPECT_EQ(ad.calls, (std::vector<std::string>{"EventAdImpression", "EventUserEarnedReward", "EventAdClosed"}));
  ASSERT_EQ(times.size(), 3u);
  // Due at 0.5, 1.0 and 1.5 s; events are only noticed at frame ends, hence the allowance of one
  // and a half frames.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(times[i], 0.5 * static_cast<double>(i + 1), 1.5 * FrameSeconds);
}

}  // namespace
}  // namespace pellora
