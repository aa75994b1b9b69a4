/*
 * Flies coin pictures from a given point to the coin counter and supplies the points at both ends
 * of the flight. A routine builds the coins one after another as children of the UI manager's
 * object, tweens each to the target and destroys it on arrival. The references kept in coins_ let
 * LiveCoins report those still flying.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/resources/resources.h"
#include "platform/resources/template.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_root.h"
#include "ui/global_panel.h"
#include "ui/level_finish_panel.h"
#include "ui/ui_manager.h"

namespace pellora {

void UIManager::ShowCoinGetEffect(int num, Vector3 pos) { StartRoutine(ShowCoinEffectRoutine(num, pos)); }

Routine UIManager::ShowCoinEffectRoutine(int num, Vector3 pos) {
  // Whole division: an amount below CoinsPerImage gives 0 and shows nothing, and a remainder adds
  // no extra coin.
  const int coinNum = num / CoinsPerImage;
  if (coinNum <= 0) co_return;
  std::shared_ptr<const Template> coinPrefab;
  try {
    coinPrefab = engine().GetResources().LoadTemplate(CoinTemplate);
  } catch (const ResourceError& error) {
    engine().GetLog().Write(std::string("Cannot show the coin effect: ") + error.what());
    co_return;
  }
  for (int i = 0; i < coinNum; ++i) {
    GameObject& coin = gameObject().AddChild(coinPrefab->Build());
    coin.transform().SetLocalPosition(pos);
    // A reference rather than a pointer, since the coin may be gone before the tween completes;
    // the callback tests it first.
    const Ref<GameObject> flying = &coin;
    std::erase_if(coins_, [](const Ref<GameObject>& c) { return !c || c->MarkedForDestroy(); });
    coins_.push_back(flying);
    Engine& app = engine();
    // The target is worked out again for each coin, so later ones follow a counter that has moved.
    app.Tweens().Move(&coin.transform(), CoinTarget(), CoinFlightSeconds).OnComplete([&app, flying] {
      if (flying) app.Destroy(*flying);
    });
    co_await Wait(CoinSpacingSeconds);
  }
}

Vector3 UIManager::CoinTarget() const {
  const GlobalPanel* counter = gameObject().GetComponentInChildren<GlobalPanel>();
  const UiRoot* root = gameObject().GetComponent<UiRoot>();
  if (counter == nullptr || !counter->image_Coin || root == nullptr) return FixedCoinTarget;
  // The middle of the picture's screen box, turned into root units: edges at 100 and 140 give 120
  // before the conversion.
  const ScreenBox box = BoxOnScreen(*counter->image_Coin);
  return root->ScreenToLocal({(box.xMin + box.xMax) * 0.5f, (box.yMin + box.yMax) * 0.5f, 0.0f});
}

Vector3 UIManager::WinCoinsOrigin() const {
  const GameObject* panel = FindPanel(Panel::LevelFinishPanel);
  const auto* finish = panel != nullptr ? panel->GetComponent<LevelFinishPanel>() : nullptr;
  if (finish == nullptr || !finish->coinsFrom) return Vector3::Zero();
  // Placed without the card's scale, which may be mid-way through its pop.
  Vector3 at;
  // Sums the offsets up to, but not including, this object, whose local space the coins use: 50 up
  // inside a card standing at 100 gives 150.
  for (const GameObject* o = finish->coinsFrom.Get(); o != nullptr && o != &gameObject(); o = o->Parent()) {
    at += PivotInParent(*o);
  }
  return at;
}

std::vector<GameObject*> UIManager::LiveCoins() const {
  std::vector<GameObject*> live;
  for (const Ref<GameObject>& coin : coins_) {
    if (coin && !coin->MarkedForDestroy()) live.push_back(coin.Get());
  }
  return live;
}

}  // namespace pellora
