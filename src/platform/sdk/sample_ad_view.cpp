#include "platform/sdk/sample_ad_view.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_root.h"

namespace pellora {
namespace {

// Above the game's UI, the splash and the break view.
constexpr int AdSortingOrder = 1000;
constexpr int BannerSortingOrder = 900;

GameObject& AddRect(GameObject& parent, std::string name, Vector3 anchorMin, Vector3 anchorMax, Vector3 size,
                    Vector3 position) {
  GameObject& child = parent.AddChild(std::make_unique<GameObject>(std::move(name)));
  child.transform().SetLocalPosition(position);
  auto& rect = child.AddComponent<RectTransform>();
  rect.anchorMin = anchorMin;
  rect.anchorMax = anchorMax;
  rect.sizeDelta = size;
  return child;
}

Text& AddText(GameObject& object, std::string text, int fontSize) {
  auto& label = object.AddComponent<Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.raycastTarget = false;
  return label;
}

GameObject& KeptRoot(Engine& engine, std::unique_ptr<GameObject> tree) {
  GameObject& root = engine.Scenes().ActiveScene().AddRoot(std::move(tree));
  engine.Scenes().DontDestroyOnLoad(root);
  return root;
}

}  // namespace

std::string CountdownText(double secondsLeft) {
  return std::to_string(static_cast<int>(std::ceil(std::max(0.0, secondsLeft) - 1e-9)));
}

SampleAdView BuildSampleAdView(Engine& engine, AdKind kind, const std::string& placement) {
  auto tree = std::make_unique<GameObject>("SampleAd");
  tree->AddComponent<UiRoot>().sortingOrder = AdSortingOrder;
  const Vector3 whole0{0.0f, 0.0f, 0.0f};
  const Vector3 whole1{1.0f, 1.0f, 0.0f};
  GameObject& cover = AddRect(*tree, "SampleAdCover", whole0, whole1, whole0, whole0);
  cover.AddComponent<Image>().color = Color{0.12f, 0.12f, 0.16f, 1.0f};
  GameObject& title = AddRect(cover, "text_SampleAdTitle", {0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f},
                              {900.0f, 200.0f, 0.0f}, {0.0f, 100.0f, 0.0f});
  AddText(title, std::string("Sample ") + AdKindName(kind) + " ad: " + placement, 56);
  GameObject& countdown = AddRect(cover, "text_SampleAdCountdown", {0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f},
                                  {400.0f, 200.0f, 0.0f}, {0.0f, -150.0f, 0.0f});
  Text& countdownText = AddText(countdown, "", 120);
  GameObject& close = AddRect(cover, "btn_SampleAdClose", {1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f},
                              {140.0f, 140.0f, 0.0f}, {-100.0f, -100.0f, 0.0f});
  close.AddComponent<Image>().color = Color{0.9f, 0.9f, 0.9f, 1.0f};
  Button& button = close.AddComponent<Button>();
  GameObject& cross = AddRect(close, "text_SampleAdClose", whole0, whole1, whole0, whole0);
  AddText(cross, "X", 80).color = Color{0.1f, 0.1f, 0.1f, 1.0f};

  GameObject& root = KeptRoot(engine, std::move(tree));
  return {&root, &countdownText, &button};
}

Ref<GameObject> BuildBannerView(Engine& engine, const std::string& placement) {
  auto tree = std::make_unique<GameObject>("SampleBanner");
  tree->AddComponent<UiRoot>().sortingOrder = BannerSortingOrder;
  GameObject& bar = AddRect(*tree, "SampleBannerBar", {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f},
                            {0.0f, BannerHeight, 0.0f}, {0.0f, BannerHeight * 0.5f, 0.0f});
  bar.AddComponent<Image>().color = Color{0.97f, 0.58f, 0.13f, 1.0f};
  GameObject& label = AddRect(bar, "text_SampleBanner", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f},
                              {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
  AddText(label, "Sample banner: " + placement, 48);
  return &KeptRoot(engine, std::move(tree));
}

}  // namespace pellora
