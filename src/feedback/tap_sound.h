#pragma once

#include "platform/core/subscription.h"
#include "platform/scene/component.h"

namespace pellora {

// Plays "Tap" for every button click that goes through, while its scene is loaded.
class TapSound : public Component {
 public:
  static constexpr const char* Clip = "Tap";

  void OnCreated() override;

 private:
  void OnButtonClicked();

  Subscription buttonClicked_;
};

}  // namespace pellora
