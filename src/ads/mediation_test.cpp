/*
 * Ties the screen's buttons to direct calls on the ad network and writes what happens to the
 * engine's log. The privacy path is a chain of callbacks: it asks whether the user is European,
 * fetches the privacy status if so, and starts the network at the end of either branch. The plain
 * init button starts the network without that chain.
 */
#include "ads/mediation_test.h"

#include "platform/scene/engine.h"
#include "platform/sdk/ad_network.h"
#include "platform/ui/button.h"

namespace pellora {
namespace {

// An unset button is skipped, so the screen still works when a scene leaves one out.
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

void MediationTest::SetCallback() {
  // The SDK outlives this screen: a gone screen hears nothing.
  const Ref<MediationTest> self(this);
  // Registered during OnStart, so it is in place before a press on this screen can start the
  // network.
  engine().Ads().SetInitFinishedHandler([self](bool success, const std::string& message) {
    if (self) self->Write(std::string("===> InitFinished: ") + (success ? "True" : "False") + "," + message);
  });
}

void MediationTest::ButtonGDPR_OnClick() {
  Write(">>GDPR");
  GDPRInit();
}

void MediationTest::GDPRInit() {
  const Ref<MediationTest> self(this);
  engine().Ads().IsEuropeanUser([self](bool result, const std::string& msg) {
    if (self) self->isEuropeanUserCallback(result, msg);
  });
}

void MediationTest::isEuropeanUserCallback(bool result, const std::string& /*msg*/) {
  if (!result) {
    // A user outside Europe needs no privacy step, so the network starts at once; for a European
    // the start waits for accessPrivacyInforCallback.
    engine().Ads().Initialize(0);
    return;
  }
  const Ref<MediationTest> self(this);
  engine().Ads().AccessPrivacyInformation([self](PrivacyInfoStatus status, const std::string& msg) {
    if (self) self->accessPrivacyInforCallback(status, msg);
  });
}

void MediationTest::accessPrivacyInforCallback(PrivacyInfoStatus status, const std::string& msg) {
  // The European branch ends here: its start comes only after the status has arrived.
  engine().Ads().Initialize(0);
  Write(std::string("===> accessPrivacyInforCallback Event result: ") + PrivacyInfoStatusName(status) + "," + msg);
}

void MediationTest::ButtonInit_Click() {
  Write(">>Init");
  engine().Ads().Initialize(0);
}

void MediationTest::ButtonBanner_OnClick() { Write(">>Banner"); }

void MediationTest::ButtonInterstitial_OnClick() {
  Write(">>Interstitial");
  engine().Ads().ShowInterstitial("interstitial_click");
}

void MediationTest::ButtonReward_OnClick() {
  Write(">>Reward");
  engine().Ads().ShowInterstitial("reward_tip");
}

}  // namespace pellora
