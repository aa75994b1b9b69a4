/*
 * Starts one scale tween when the component starts, with its target, time, loops and ease taken
 * from the fields.
 */
#include "ui/self_scale.h"

#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween_manager.h"

namespace pellora {

void SelfScale::OnStart() {
  engine().Tweens().Scale(&transform(), scaleMultiple, tweenTime).SetLoops(loopTimes, loopType).SetEase(ease);
}

}  // namespace pellora
