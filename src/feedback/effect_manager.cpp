#include "feedback/effect_manager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "feedback/shake.h"
#include "platform/core/random.h"
#include "platform/device/device.h"
#include "platform/prefs/settings_store.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/ui_particles.h"
#include "platform/ui/ui_root.h"

namespace pellora {
namespace {

UiRoot& Layer(Engine& engine) {
  if (GameObject* found = engine.Find(EffectManager::LayerName)) {
    if (auto* root = found->GetComponent<UiRoot>()) return *root;
  }
  UiRoot& root = engine.Scenes().ActiveScene().CreateObject(EffectManager::LayerName).AddComponent<UiRoot>();
  root.sortingOrder = EffectManager::LayerSortingOrder;
  return root;
}

// Each burst draws from its own numbers, seeded by the frame: bursts differ, a script's replay
// gives the same ones, and the game's own random picks never see them.
Random BurstRandom(Engine& engine) { return Random(static_cast<std::uint64_t>(engine.Time().FrameCount())); }

constexpr const char* WinBurstName = "WinBurst";

// Warm sparks that read on the ivory tiles and over the dark cup alike.
constexpr Color SparkGold{1.00f, 0.76f, 0.22f, 1.0f};
constexpr Color SparkAmber{0.98f, 0.52f, 0.16f, 1.0f};
constexpr std::array<Color, 5> Confetti = {Color{0.95f, 0.36f, 0.30f, 1.0f}, Color{1.00f, 0.80f, 0.20f, 1.0f},
                                           Color{0.16f, 0.68f, 0.70f, 1.0f}, Color{0.58f, 0.40f, 0.90f, 1.0f},
                                           Color{0.30f, 0.76f, 0.40f, 1.0f}};

}  // namespace

bool EffectManager::ReducedMotion() {
  Engine& engine = Engine::Current();
  const SettingsStore& prefs = engine.Prefs();
  if (prefs.HasKey(PLAYER_REDUCED_MOTION)) return prefs.GetInt(PLAYER_REDUCED_MOTION) != 0;
  return engine.GetDevice().PrefersReducedMotion();
}

void EffectManager::SetReducedMotion(bool reducedMotion) {
  Engine::Current().Prefs().SetInt(PLAYER_REDUCED_MOTION, reducedMotion ? 1 : 0);
}

UiParticles& EffectManager::NewBurst(const char* name) {
  return Layer(Engine::Current()).gameObject().AddChild(std::make_unique<GameObject>(name)).AddComponent<UiParticles>();
}

void EffectManager::PlayDropSparks(Vector3 worldPos) {
  if (ReducedMotion()) return;
  Engine& engine = Engine::Current();
  const GameObject* eye = engine.FindWithTag("MainCamera");
  const Camera* camera = eye != nullptr ? eye->GetComponent<Camera>() : nullptr;
  if (camera == nullptr) return;
  const Vector3 origin = camera->WorldToScreenPoint(worldPos);
  // Sized by the board as the camera frames it: the same splash round a hole on a small board
  // and a large one.
  PlayScreenSparks(origin, Vector3::Distance(camera->WorldToScreenPoint(worldPos + Vector3{1.0f, 0.0f, 0.0f}), origin));
}

void EffectManager::PlayScreenSparks(Vector3 screenPixels, float pixelsAcross) {
  if (ReducedMotion()) return;
  Engine& engine = Engine::Current();
  const UiRoot& layer = Layer(engine);
  const Vector3 origin = layer.ScreenToLocal(screenPixels);
  // Within what still reads as sparks.
  const float tile = std::clamp(pixelsAcross / layer.ScaleFactor(), 110.0f, 260.0f);
  UiParticles& sparks = NewBurst("DropSparks");
  sparks.keptPerSecond = 0.01f;
  sparks.shrinkFrom = 0.35f;
  UiParticles::Burst burst;
  burst.count = 16;
  burst.origin = origin;
  burst.minSpeed = 2.5f * tile;
  burst.maxSpeed = 5.0f * tile;
  burst.minLife = 0.4f;
  burst.maxLife = 0.6f;
  burst.size = Vector3{0.1f, 0.1f, 0.0f} * tile;
  burst.angle = 45.0f;
  burst.colors = {SparkGold, SparkAmber};
  Random random = BurstRandom(engine);
  sparks.Emit(burst, random);
}

void EffectManager::PlayWinBurst() {
  if (ReducedMotion()) return;
  Engine& engine = Engine::Current();
  const Rect screen = Layer(engine).ScreenRect();
  UiParticles& confetti = NewBurst(WinBurstName);
  confetti.gravity = 1000.0f;
  confetti.keptPerSecond = 0.12f;
  UiParticles::Burst burst;
  burst.count = 28;
  burst.spread = 24.0f;
  // Up to about two thirds of the way up, whatever the screen's shape.
  const float reach = screen.Height() / UiRoot::ReferenceHeight;
  burst.minSpeed = 3200.0f * reach;
  burst.maxSpeed = 4400.0f * reach;
  burst.minLife = 2.2f;
  burst.maxLife = 2.8f;
  burst.size = {24.0f, 38.0f, 0.0f};
  burst.maxSpin = 540.0f;
  burst.flutter = true;
  burst.colors.assign(Confetti.begin(), Confetti.end());
  Random random = BurstRandom(engine);
  // Two cannons in the bottom corners, each aimed up and a little inwards.
  for (const auto& [corner, heading] :
       {std::pair{screen.At(0.0f, 0.0f), 70.0f}, std::pair{screen.At(1.0f, 0.0f), 110.0f}}) {
    burst.origin = corner;
    burst.direction = heading;
    confetti.Emit(burst, random);
  }
}

void EffectManager::MoveWinBursts(GameObject& parent, std::size_t index) {
  GameObject* layer = Engine::Current().Find(LayerName);
  if (layer == nullptr) return;
  std::vector<GameObject*> bursts;
  for (const auto& child : layer->Children()) {
    if (child->Name() == WinBurstName && !child->MarkedForDestroy()) bursts.push_back(child.get());
  }
  for (GameObject* burst : bursts) {
    burst->SetParent(&parent);
    burst->SetSiblingIndex(index++);
  }
}

void EffectManager::ShakeRefused(GameObject& visual) {
  if (ReducedMotion()) return;
  Shake* shake = visual.GetComponent<Shake>();
  if (shake == nullptr) shake = &visual.AddComponent<Shake>();
  shake->Restart();
}

}  // namespace pellora
