#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_sdk.h"

namespace pellora {

class AdNetwork;

// The game's adapter to the ad-mediation SDK: it registers the SDK's handlers, makes the
// elements and turns the SDK's reports into the elements' emitters.
class MediationSdk : public AdSdk {
 public:
  MediationSdk(AdNetwork& network, pellora::Log& log) : AdSdk(log), network_(network) {}

  void SdkInitFinishedCallback(bool success, const std::string& message);
  void AdDidCloseCallback(const std::string& placeId, const std::string& msg);
  void RewardDidGivenCallback(const std::string& placeId, const std::string& msg);
  void AdDidFailToShowCallback(const std::string& placeId, const std::string& msg);
  // The first element made with this id; null if none.
  AdElement* GetAd(std::string_view adId) const;

 protected:
  void PerformInit() override;
  std::shared_ptr<AdElement> PerformCreateAd(pellora::AdType adType, std::string adId) override;
  const char* ClassName() const override { return "MediationSdk"; }

 private:
  AdNetwork& network_;
  std::vector<std::shared_ptr<AdElement>> ads;
};

}  // namespace pellora
