#pragma once

#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace pellora {

class SdkNetAd;
class SdkNetAn;

// The root of the ad and analytics services: one for the whole run, kept across scene loads.
// Its two services sit on inactive objects below it, which it wakes.
class SdkNet : public Component {
 public:
  void OnCreated() override;

  // The live instance; null before the first scene has run.
  static SdkNet* Instance() { return ins.Get(); }

  Ref<SdkNetAd> ad;
  Ref<SdkNetAn> an;

 private:
  static Ref<SdkNet> ins;
};

}  // namespace pellora
