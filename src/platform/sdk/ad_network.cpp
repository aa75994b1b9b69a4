/*
 * Imitates an ad service inside the engine: placements fill after random delays, one full-screen
 * ad at a time may be up, and results go out through callbacks. Update drives it in a fixed order:
 * initialisation, fills, the current ad, then reports of removed banners. A placement waits with
 * fillAt set until it is filled; showing it empties it and plans the next fill. The current ad
 * lives in showing_ from the accepted request until CloseAd, which clears it before calling out,
 * so handlers can ask for another.
 */
#include "platform/sdk/ad_network.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/sample_ad_view.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace pellora {

AdNetwork::AdNetwork(Engine& engine, const std::vector<AdPlacement>& placements, AdNetworkSettings settings)
    : engine_(engine), settings_(std::move(settings)) {
  for (const AdPlacement& placement : placements) {
    // The first placement of a name wins and later duplicates are dropped, since Find looks up by
    // name.
    if (Find(placement.name) == nullptr) placements_.push_back({placement, false, std::nullopt});
  }
}

AdNetwork::~AdNetwork() = default;

std::vector<std::string> AdNetwork::PlacementNames() const {
  std::vector<std::string> names;
  for (const PlacementState& state : placements_) names.push_back(state.placement.name);
  return names;
}

double AdNetwork::Now() const { return engine_.Time().FrameTime(); }

void AdNetwork::Log(const std::string& line) const { engine_.GetLog().Write("AdNetwork: " + line); }

AdNetwork::PlacementState* AdNetwork::Find(std::string_view placement) {
  const auto found = std::find_if(placements_.begin(), placements_.end(),
                                  [&](const PlacementState& s) { return s.placement.name == placement; });
  return found == placements_.end() ? nullptr : &*found;
}

const AdNetwork::PlacementState* AdNetwork::Find(std::string_view placement) const {
  return const_cast<AdNetwork*>(this)->Find(placement);
}

std::string AdNetwork::Initialize(int zone) {
  // A repeated call while one is waiting keeps the first due time. The result comes later, from
  // UpdateInit.
  if (!initAt_) initAt_ = Now() + settings_.initDelay;
  return "stand-in ad network, zone " + std::to_string(zone);
}

bool AdNetwork::PlacementReady(std::string_view placement) const {
  const PlacementState* state = Find(placement);
  return state != nullptr && state->filled;
}

bool AdNetwork::IsInterstitialReady(std::string_view placement) const {
  const PlacementState* state = Find(placement);
  return state != nullptr && state->placement.kind == AdType::Interstitial && state->filled;
}

bool AdNetwork::IsRewardedVideoReady() const {
  return std::any_of(placements_.begin(), placements_.end(),
                     [](const PlacementState& s) { return s.placement.kind == AdType::Rewarded && s.filled; });
}

void AdNetwork::ScheduleFill(PlacementState& state) {
  // The two limits may be given in either order. With 8 and 3, a random value of 0.5 gives 3 + 5 *
  // 0.5 = 5.5 seconds from now.
  const double low = std::min(settings_.fillDelayMin, settings_.fillDelayMax);
  const double high = std::max(settings_.fillDelayMin, settings_.fillDelayMax);
  state.fillAt = Now() + low + (high - low) * engine_.GetRandom().Value();
}

void AdNetwork::Show(PlacementState& state, AdType kind, std::string_view reportedAs) {
  // The stock is used up at the request, and the next fill is timed from here, not from the
  // closing of the ad.
  state.filled = false;
  ScheduleFill(state);
  // The ad takes the screen in the next frame, as an ad activity would.
  showing_ = Showing{kind, std::string(reportedAs), false, 0.0, settings_.adSeconds, false, false};
}

void AdNetwork::ShowInterstitial(std::string_view placement) {
  PlacementState* state = Find(placement);
  // showing_ is set as soon as an ad is accepted, so a second request in the same frame is refused
  // even though nothing is on screen yet.
  if (showing_ || state == nullptr || !IsInterstitialReady(placement)) {
    RefuseShow(std::string(placement), "no interstitial to show for ");
    return;
  }
  Show(*state, AdType::Interstitial, placement);
}

void AdNetwork::ShowRewardedVideo(std::string_view customId) {
  // Takes the first filled rewarded placement in list order. The customId does not choose it; it
  // is the name that the callbacks report.
  const auto found = std::find_if(placements_.begin(), placements_.end(), [](const PlacementState& s) {
    return s.placement.kind == AdType::Rewarded && s.filled;
  });
  if (showing_ || found == placements_.end()) {
    RefuseShow(std::string(customId), "no rewarded video to show for ");
    return;
  }
  Show(*found, AdType::Rewarded, customId);
}

void AdNetwork::ShowBannerAtBottom(std::string_view placement) {
  const PlacementState* state = Find(placement);
  if (state == nullptr || state->placement.kind != AdType::Banner) {
    Log("no banner placement " + std::string(placement));
    return;
  }
  // The banner may be asked for before its placement is filled: the name is remembered, and
  // UpdateFills brings up the view when the fill arrives.
  bannerPlacement_ = std::string(placement);
  UpdateBannerView();
}

void AdNetwork::HideBottomBanner() {
  if (bannerPlacement_.empty()) return;
  // The removal is reported in the next frame, once the banner has gone.
  removedBanners_.push_back(bannerPlacement_);
  bannerPlacement_.clear();
  UpdateBannerView();
}

bool AdNetwork::BannerShown() const { return !bannerPlacement_.empty() && PlacementReady(bannerPlacement_); }

bool BannerShown(const Engine& engine) {
  const AdNetwork* network = engine.FindService<AdNetwork>();
  return network != nullptr && network->BannerShown();
}

void AdNetwork::IsEuropeanUser(const EuropeanUserCallback& callback) const {
  if (callback) callback(settings_.europeanUser, settings_.europeanUser ? "in the EU" : "outside the EU");
}

void AdNetwork::AccessPrivacyInformation(const PrivacyCallback& callback) const {
  if (callback) callback(settings_.privacyStatus, "stand-in privacy status");
}

bool AdNetwork::SetPlacementReady(std::string_view placement, bool ready) {
  PlacementState* state = Find(placement);
  if (state == nullptr) return false;
  state->filled = ready;
  // Drops a planned fill, so that it cannot later overrule the state set here. An emptied
  // placement gets a new one once the network is initialised; before that, UpdateInit will plan
  // it.
  state->fillAt.reset();
  if (!ready && initialized_) ScheduleFill(*state);
  UpdateBannerView();
  return true;
}

std::optional<AdNetwork::SampleAd> AdNetwork::CurrentAd() const {
  if (!showing_) return std::nullopt;
  // Until the ad opens, the full time is left. Afterwards a 30-second ad opened 12 seconds ago
  // reports 18, and one opened 40 seconds ago reports 0.
  const double watched = showing_->opened ? Now() - showing_->openedAt : 0.0;
  return SampleAd{showing_->kind, showing_->placement, std::max(0.0, showing_->watchSeconds - watched),
                  showing_->rewardEarned};
}

bool AdNetwork::CloseAd() {
  if (!showing_) return false;
  // A copy, because showing_ is reset before any callback runs: a handler that calls CloseAd again
  // gets false, and one that shows a new ad does not have it wiped here.
  const Showing closed = *showing_;
  // The time is checked here as well, since the ad may be closed before UpdateShowing has noted
  // the reward. The small tolerance keeps rounding from costing a reward at the exact end.
  const bool earned = closed.kind == AdType::Rewarded && closed.opened &&
                      (closed.rewardEarned || Now() + 1e-9 >= closed.openedAt + closed.watchSeconds);
  const bool rewardPending = earned && !closed.rewardReported;
  const bool rewardFirst = settings_.rewardOrder == RewardOrder::BeforeClose;
  showing_.reset();
  if (GameObject* view = adView_.Get()) engine_.Destroy(*view);
  adView_ = nullptr;
  countdown_ = nullptr;
  // The app was paused when the ad opened, so an ad closed before that has no pause to lift. It
  // resumes before the handlers run.
  if (closed.opened) engine_.SetAppPaused(false);
  if (closed.kind == AdType::Interstitial) {
    if (onInterstitialClosed_) onInterstitialClosed_(closed.placement, "closed");
    return true;
  }
  // With BeforeClose the handlers hear reward, then close; otherwise close, then reward. A reward
  // that UpdateShowing has already reported is not pending, so just the close goes out.
  if (rewardPending && rewardFirst) ReportReward(closed.placement);
  if (onRewardedClosed_) onRewardedClosed_(closed.placement, earned ? "closed after the reward" : "closed early");
  if (rewardPending && !rewardFirst) ReportReward(closed.placement);
  return true;
}

void AdNetwork::RefuseShow(const std::string& placement, const std::string& why) {
  Log(why + placement);
  // The reason rests on showing_, so it has to be called while that still describes the refusal.
  if (onShowFailed_) onShowFailed_(placement, showing_ ? "another ad is up" : "not ready");
}

void AdNetwork::ReportReward(const std::string& placement) {
  ++rewardsReported_;
  if (onRewardGiven_) onRewardGiven_(placement, "watched");
}

void AdNetwork::Update() {
  UpdateInit();
  UpdateFills();
  UpdateShowing();
  // Taken out of the member first, so that a handler that hides another banner adds to a fresh
  // list, reported by the next Update.
  std::vector<std::string> removed = std::move(removedBanners_);
  removedBanners_.clear();
  for (const std::string& placement : removed) {
    if (onBannerRemoved_) onBannerRemoved_(placement, "removed");
  }
}

void AdNetwork::UpdateInit() {
  if (!initAt_ || Now() + 1e-9 < *initAt_) return;
  initAt_.reset();
  const bool first = !initReported_;
  initReported_ = true;
  // The first attempt settles the outcome. A later Initialize leads to another report of the same
  // result, without planning the fills again.
  if (first && !settings_.initFails) {
    initialized_ = true;
    for (PlacementState& state : placements_) {
      if (!state.filled) ScheduleFill(state);
    }
  }
  Log(initialized_ ? "initialised" : "initialisation failed");
  if (onInitFinished_) onInitFinished_(initialized_, initialized_ ? "initialised" : "initialisation failed");
}

void AdNetwork::UpdateFills() {
  if (!initialized_) return;
  bool changed = false;
  for (PlacementState& state : placements_) {
    if (state.filled || !state.fillAt || Now() + 1e-9 < *state.fillAt) continue;
    state.fillAt.reset();
    // One draw for each due attempt: at a rate of 0.75, a draw of 0.5 fills the placement and 0.75
    // does not. A miss plans another attempt after a new delay.
    if (engine_.GetRandom().Value() < settings_.fillRate) {
      state.filled = true;
      changed = true;
    } else {
      ScheduleFill(state);
    }
  }
  if (changed) UpdateBannerView();
}

void AdNetwork::OnCloseClicked() { CloseAd(); }

void AdNetwork::UpdateShowing() {
  if (!showing_) return;
  if (!showing_->opened) {
    showing_->opened = true;
    // Viewing time starts here, not at the request, so the wait before opening does not count
    // towards the reward.
    showing_->openedAt = Now();
    const SampleAdView view = BuildSampleAdView(engine_, showing_->kind, showing_->placement);
    adView_ = view.root;
    countdown_ = view.countdown;
    view.close->onClick.Subscribe(this, &AdNetwork::OnCloseClicked);
    engine_.SetAppPaused(true);
    // The pause hooks may have closed it.
    if (!showing_) return;
  }
  // Drops below zero once the time is up; the ad stays on screen until CloseAd is called.
  const double left = showing_->watchSeconds - (Now() - showing_->openedAt);
  if (Text* countdown = countdown_.Get()) countdown->text = CountdownText(left);
  if (showing_->kind != AdType::Rewarded || showing_->rewardEarned || left > 1e-9) return;
  // Keeps later updates from granting the reward again. With another reward order the report is
  // left to CloseAd.
  showing_->rewardEarned = true;
  if (settings_.rewardOrder != RewardOrder::BeforeClose) return;
  // Set before the handler runs, because a CloseAd from inside it would otherwise see the reward
  // as pending and report it twice.
  showing_->rewardReported = true;
  // The handler may close the ad, and the placement with it.
  const std::string placement = showing_->placement;
  ReportReward(placement);
}

void AdNetwork::UpdateBannerView() {
  const bool shown = BannerShown();
  // Acts on a change alone: a view that already matches the wanted state is neither rebuilt nor
  // destroyed, so callers may call this freely.
  if (shown == static_cast<bool>(bannerView_)) return;
  if (shown) {
    bannerView_ = BuildBannerView(engine_, bannerPlacement_);
  } else {
    engine_.Destroy(*bannerView_);
    bannerView_ = nullptr;
  }
}

}  // namespace pellora
