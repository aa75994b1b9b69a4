/*
 * Asks for a rewarded video on the asker's behalf and, when refused, opens AdNotLodedPanel if a UI
 * manager exists.
 */
#include "ui/reward_video.h"

#include "ads/ad_intergration.h"
#include "ui/panel.h"
#include "ui/ui_manager.h"

namespace pellora {

void AskForRewardVideo(const Object& asker) {
  if (AdIntergration::ShowRewardAd(asker)) return;
  if (UIManager* ui = UIManager::Instance()) ui->ShowPanel(Panel::AdNotLodedPanel, true);
}

}  // namespace pellora
