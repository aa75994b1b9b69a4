#pragma once

#include "ads/ad_element.h"

namespace pellora {

class AdNetwork;

// The mediation SDK's elements. A load only marks an element Loading: the SDK fetches ads by
// itself, and reading the state turns Loading into Loaded once the SDK says one is ready.

class MediationBanner : public AdBanner {
 public:
  explicit MediationBanner(AdNetwork& network) : network_(network) {}
  // The banner asks the SDK nothing: it counts as ready once asked to load.
  pellora::AdState AdState() override;

 protected:
  void PerformShow() override;
  void PerformHide() override;

 private:
  AdNetwork& network_;
};

class MediationInterstitial : public AdInterstitial {
 public:
  explicit MediationInterstitial(AdNetwork& network) : network_(network) {}
  pellora::AdState AdState() override;

 protected:
  void PerformShow() override;

 private:
  AdNetwork& network_;
};

class MediationReward : public AdReward {
 public:
  explicit MediationReward(AdNetwork& network) : network_(network) {}
  pellora::AdState AdState() override;

 protected:
  void PerformShow() override;

 private:
  AdNetwork& network_;
};

}  // namespace pellora
