#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ads/ad_element.h"
#include "ads/sdk_net_ad.h"
#include "feedback/audio_manager.h"
#include "feedback/vibrate_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "tests/ui/ui_scene_fixture.h"

namespace pellora::testing {

// The real game scene with its panels; with ads, the first scene's ad service runs beneath it,
// every placement filled at once and each video over after a second.
class PanelsFixture : public UiSceneFixture {
 protected:
  ~PanelsFixture() override {
    // The switches are class-wide and on at every start; the next test starts afresh too.
    AudioManager::SetHasSound(true);
    VibrateManager::SetIsVibrate(true);
  }

  void BootWithAds(int curLevel, RewardOrder order = RewardOrder::BeforeClose) {
    Boot(curLevel);
    AdNetworkSettings settings;
    settings.initDelay = 0.0;
    settings.fillDelayMin = settings.fillDelayMax = 0.0;
    settings.adSeconds = 1.0;
    settings.rewardOrder = order;
    Ads().SetSettings(std::move(settings));
    engine().Scenes().LoadSceneNow(SceneIndex::First);
    engine().Scenes().LoadSceneNow(SceneIndex::Game);
    SdkNetAd::LoadAll();
    RunFrames(30);
    ASSERT_EQ(SdkNetAd::GetAd("Rewarded")->AdState(), AdState::Loaded);
  }

  // Clicks the shown button of that name under the panel, as the player would.
  bool Click(Panel panel, const std::string& button) {
    GameObject* found = Descendant(PanelObject(panel), button);
    EXPECT_NE(found, nullptr) << NameOf(panel) << "/" << button;
    Button* control = found != nullptr ? found->GetComponent<Button>() : nullptr;
    return control != nullptr && control->Click();
  }

  static GameObject* Descendant(const GameObject& under, const std::string& name) {
    for (const auto& child : under.Children()) {
      if (child->Name() == name) return child.get();
      if (GameObject* deeper = Descendant(*child, name)) return deeper;
    }
    return nullptr;
  }

  GameObject& PanelObject(Panel panel) {
    for (const auto& child : ui().gameObject().Children()) {
      if (child->Name() == NameOf(panel)) return *child;
    }
    ADD_FAILURE() << "no " << NameOf(panel);
    return ui().gameObject();
  }

  template <typename T>
  T& PanelComponent(Panel panel) {
    return *PanelObject(panel).GetComponent<T>();
  }

  // The sample video on the screen is watched to its end (`watch`) or closed at once.
  void EndVideo(bool watch) {
    ASSERT_TRUE(Ads().CurrentAd().has_value()) << "no video on the screen";
    for (int frame = 0; watch && frame < 180 && !Ads().CurrentAd()->rewardEarned; ++frame) RunFrames(1);
    Ads().CloseAd();
    RunFrames(1);
  }
};

}  // namespace pellora::testing
