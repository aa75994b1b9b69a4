#pragma once

#include "platform/core/vector3.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"

namespace pellora {

// Pulses its object's scale from the first frame on, as the scene sets it up.
class SelfScale : public Component {
 public:
  void OnStart() override;

  // The end scale itself, not a factor.
  Vector3 scaleMultiple = Vector3::One();
  float tweenTime = 1.0f;
  // -1 loops without end.
  int loopTimes = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = DefaultEase;
};

}  // namespace pellora
