#pragma once

#include <optional>

#include "platform/core/ref.h"
#include "platform/core/subscription.h"
#include "platform/core/vector3.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"

namespace pellora {

class GameObject;

// The coin counter, always shown: counts to the new total whenever the coins change, and has
// the coins fly when the change says from where.
class GlobalPanel : public Component {
 public:
  static constexpr float CountSeconds = 1.0f;

  void OnCreated() override;
  // The handler of the player's coin changes; `addValue` is what changed, the total is read.
  void AddCoin(int addValue, std::optional<Vector3> effectPos);

  Ref<Text> text_Coin;
  // The coin beside the count, where flying coins land.
  Ref<GameObject> image_Coin;

 private:
  // The player data outlives the scene: a reloaded scene must not leave it calling a dead panel.
  Subscription coinChanged_;
};

}  // namespace pellora
