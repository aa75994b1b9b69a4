#pragma once

namespace pellora {

class Object;

// Shows the rewarded video for `asker`, whose reward listener alone is paid; opens
// AdNotLodedPanel when no video is ready.
void AskForRewardVideo(const Object& asker);

}  // namespace pellora
