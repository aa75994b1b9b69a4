/*
 * Turns a ball's entry into the hole's trigger into a drop: feedback first, then the state of both
 * hole and ball, then the level's event.
 */
#include "board/hole.h"

#include "board/ball.h"
#include "feedback/audio_manager.h"
#include "feedback/effect_manager.h"
#include "feedback/vibrate_manager.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/scene/game_object.h"

namespace pellora {

void Hole::OnStart() {
  GameObject* parent = gameObject().Parent();
  if (parent != nullptr && !parent->Children().empty()) parent->Children().front()->AddComponent<MeshCollider>();
  if (auto* trigger = gameObject().GetComponent<CapsuleCollider>()) trigger->center = {0.0f, -0.14f, 0.0f};
}

void Hole::OnTriggerEnter(Collider& other) {
  GameObject& object = other.gameObject();
  if (!object.CompareTag("Ball") || hasBall) return;
  Ball* ball = object.GetComponent<Ball>();
  if (ball == nullptr || ball->data.hasIntoHole) return;
  AudioManager::PlayAudio("HoleGoal");
  VibrateManager::VibrateHard();
  EffectManager::PlayDropSparks(transform().Position());
  // Both flags are needed: this one closes the hole to later balls, the ball's own keeps it from
  // filling a second hole. They are set before the event is raised, so its listeners already see
  // the hole as full.
  hasBall = true;
  ball->data.hasIntoHole = true;
  ball->SetToDropIn();
  if (ball->levelManager != nullptr) ball->levelManager->OnBallDroppedIn.Raise(*ball);
}

}  // namespace pellora
