/*
 * Drives the ad network directly, without the ad service's elements, and logs the presses and the
 * network's replies. The GDPR button runs a chain of callbacks that ends in initialization, while
 * the Init button initializes at once. OnStart also registers the handler that logs the outcome of
 * either route. With no ad network installed, a press still leaves its line in the log.
 */
#include "scenes/mediation_sdk_screen.h"

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/sdk/ad_network.h"
#include "platform/ui/button.h"

namespace pellora {
namespace {

void Connect(const Ref<Button>& button, MediationTest* screen, void (MediationTest::*handler)()) {
  if (Button* b = button.Get()) b->onClick.Subscribe(screen, handler);
}

}  // namespace

void MediationTest::OnStart() {
  Connect(buttonGDPR, this, &MediationTest::ButtonGDPR_OnClick);
  Connect(buttonInit, this, &MediationTest::ButtonInit_Click);
  Connect(buttonBanner, this, &MediationTest::ButtonBanner_OnClick);
  Connect(buttonInterstitial, this, &MediationTest::ButtonInterstitial_OnClick);
  Connect(buttonReward, this, &MediationTest::ButtonReward_OnClick);
  SetCallback();
}

void MediationTest::Write(const std::string& line) { engine().GetLog().Write(line); }

// Looked up at each use and null when the engine has no such service, so each caller tests it.
AdNetwork* MediationTest::Network() const { return engine().FindService<AdNetwork>(); }

void MediationTest::SetCallback() {
  AdNetwork* network = Network();
  if (network == nullptr) return;
  // The SDK outlives this screen: a gone screen hears nothing.
  const Ref<MediationTest> self(this);
  network->SetInitFinishedHandler([self](bool success, const std::string& message) {
    if (self) self->Write(std::string("===> InitFinished: ") + (success ? "True" : "False") + "," + message);
  });
}

void MediationTest::ButtonGDPR_OnClick() {
  Write(">>GDPR");
  GDPRInit();
}

void MediationTest::GDPRInit() {
  AdNetwork* network = Network();
  if (network == nullptr) return;
  const Ref<MediationTest> self(this);
  network->IsEuropeanUser([self](bool result, const std::string& msg) {
    if (self) self->isEuropeanUserCallback(result, msg);
  });
}

// False goes straight to initialization; true puts the privacy step first, and its callback
// initializes.
void MediationTest::isEuropeanUserCallback(bool result, const std::string& /*msg*/) {
  AdNetwork* network = Network();
  if (network == nullptr) return;
  if (!result) {
    network->Initialize(0);
    return;
  }
  const Ref<MediationTest> self(this);
  network->AccessPrivacyInformation([self](PrivacyInfoStatus status, const std::string& msg) {
    if (self) self->accessPrivacyInforCallback(status, msg);
  });
}

// The status is only logged and does not decide whether to initialize. The call comes before the
// log line, so anything the network reports during it is written first.
void MediationTest::accessPrivacyInforCallback(PrivacyInfoStatus status, const std::string& msg) {
  if (AdNetwork* network = Network()) network->Initialize(0);
  Write(std::string("===> accessPrivacyInforCallback Event result: ") + NameOf(status) + "," + msg);
}

void MediationTest::ButtonInit_Click() {
  Write(">>Init");
  if (AdNetwork* network = Network()) network->Initialize(0);
}

void MediationTest::ButtonBanner_OnClick() { Write(">>Banner"); }

void MediationTest::ButtonInterstitial_OnClick() {
  Write(">>Interstitial");
  if (AdNetwork* network = Network()) network->ShowInterstitial(InterstitialPlacement);
}

void MediationTest::ButtonReward_OnClick() {
  Write(">>Reward");
  // GamePlacements registers this screen's Placements as interstitials, so the reward button uses
  // the interstitial call too.
  if (AdNetwork* network = Network()) network->ShowInterstitial(RewardPlacement);
}

}  // namespace pellora
