/*
 * Frames an adapter's start: Init logs and runs PerformInit, and the adapter reports back through
 * EmitInitFinished.
 */
#include "ads/ad_sdk.h"

#include "platform/core/log.h"

namespace pellora {

void AdSdk::Init() {
  log_.Write(std::string("Init AdSdk ") + ClassName());
  PerformInit();
}

std::shared_ptr<AdElement> AdSdk::CreateAd(pellora::AdType adType, std::string adId) {
  return PerformCreateAd(adType, std::move(adId));
}

void AdSdk::EmitInitFinished() {
  log_.Write(std::string("InitFinished AdSdk ") + ClassName());
  // Set before the event, so a listener that asks InitFinished already gets true.
  initFinished = true;
  EventSdkInitFinished.Raise();
}

std::shared_ptr<AdElement> AdSdk::PerformCreateAd(pellora::AdType /*adType*/, std::string /*adId*/) {
  return std::make_shared<AdElement>();
}

}  // namespace pellora
