#include "level/player.h"

#include <memory>
#include <string>
#include <vector>

#include "board/const.h"
#include "feedback/audio_manager.h"
#include "feedback/effect_manager.h"
#include "feedback/vibrate_manager.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "level/player_keys.h"
#include "platform/core/log.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resource_error.h"
#include "platform/resources/resources.h"
#include "platform/resources/template.h"
#include "platform/resources/texture.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "progress/player_data.h"
#include "progress/skin_data_manager.h"

namespace pellora {

void Player::OnCreated() {
  mBall = gameObject().GetComponent<Ball>();
  if (mBall != nullptr) mBall->SetCarriesPlayer(true);
  if (GameManager* gm = GameManager::Instance()) {
    skinSelected_ = gm->OnSkinSelectedEvent.Listen(this, &Player::ChangeSkin);
  }
}

void Player::OnStart() {
  GameManager* gm = GameManager::Instance();
  levelManager = gm ? gm->levelManager.get() : nullptr;
  if (levelManager != nullptr) refused_ = levelManager->Session().OnRefused.Listen(this, &Player::Refuse);
  const int id = PlayerData::GetInstance().CurSkinID();
  if (const auto skin = SkinDataManager::GetSkin(id)) ChangeSkin(id, skin->skinType);
}

void Player::ChangeSkin(int id, SkinData::ModelType type) {
  const auto& children = gameObject().Children();
  if (children.empty()) return;
  GameObject& visual = *children.front();
  Resources& resources = engine().GetResources();
  std::shared_ptr<const Texture> texture;
  std::shared_ptr<const Template> model;
  try {
    texture = resources.LoadTexture(SkinTexturePrefix + std::to_string(id));
    model = resources.LoadTemplate(type == SkinData::ModelType::UV1 ? UV1ModelPath : CommonModelPath);
  } catch (const ResourceError& error) {
    engine().GetLog().Write("Cannot change to skin " + std::to_string(id) + ": " + error.what());
    return;
  }

  // The model is built detached and dropped at once: only its mesh is wanted, and it never
  // joins the scene. Meshes are immutable, so sharing it is as good as a copy.
  const std::unique_ptr<GameObject> temporary = resources.Build(*model);
  const MeshFilter* source = temporary->GetComponent<MeshFilter>();
  if (source == nullptr || !source->mesh) {
    engine().GetLog().Write("Cannot change to skin " + std::to_string(id) + ": its model has no mesh");
    return;
  }
  if (MeshFilter* own = visual.GetComponent<MeshFilter>()) own->mesh = source->mesh;
  const MeshRenderer* renderer = visual.GetComponent<MeshRenderer>();
  if (renderer == nullptr || !renderer->sharedMaterial) return;
  renderer->sharedMaterial->SetTexture("_MainTex", texture);
  // Whatever a template lets share the player's material wears the skin with it, so it must
  // wear the model the texture is laid out for: a UV1 picture on the common mesh is a smear.
  for (const MeshRenderer* wearer : engine().FindObjectsOfType<MeshRenderer>()) {
    if (wearer->sharedMaterial != renderer->sharedMaterial) continue;
    if (MeshFilter* filter = wearer->gameObject().GetComponent<MeshFilter>()) filter->mesh = source->mesh;
  }
}

void Player::OnFrame() {
  GameManager* gm = GameManager::Instance();
  if (gm == nullptr || mBall == nullptr || levelManager == nullptr) return;
  ReadPointer(*gm);
  ReadKeys(*gm);
}

void Player::ReadPointer(GameManager& gm) {
  if (!gm.isTap) return;
  const Input& input = engine().GetInput();
  if (input.PointerPressedThisFrame()) {
    startInputPos = input.PointerPosition();
    return;
  }
  if (!input.PointerReleasedThisFrame()) return;

  gm.isTap = false;
  endVec = input.PointerPosition() - startInputPos;
  // Every direction within 45 degrees is tried in order; the first the ball takes wins.
  std::vector<Direction> candidates;
  for (int i = 0; i < 4; ++i) {
    if (Vector3::Angle(endVec, Const::Directions[static_cast<std::size_t>(i)]) <= 45.0f) {
      candidates.push_back(static_cast<Direction>(i));
    }
  }
  levelManager->Session().Swipe(candidates);
}

// The keys leave the pointer's gate alone: they never open it, so they have no business
// closing it under a finger that is down.
void Player::ReadKeys(GameManager& gm) {
  LevelScreen* ui = gm.uiManager.Get();
  if (ui == nullptr) return;
  const Input& input = engine().GetInput();
  const std::vector<Direction> directions = KeySwipes(input);
  // Keys down together are tried like a diagonal swipe: the first with a path moves the ball.
  if (!directions.empty() && ui->KeysReachTheBoard()) levelManager->Session().Swipe(directions);
  if (input.KeyDownThisFrame(Key::Escape)) ui->PressEscape();
}

void Player::Refuse() {
  AudioManager::PlayAudio("Refuse");
  VibrateManager::VibrateLight();
  if (!gameObject().Children().empty()) EffectManager::ShakeRefused(*gameObject().Children().front());
}

}  // namespace pellora
