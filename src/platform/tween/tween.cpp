/*
 * Each call on a handle looks its tween up afresh by slot and generation, so a handle whose tween
 * is gone does nothing. The ease and the callbacks are written straight into the node, while
 * loops, kills and insertions go through the manager, which checks or defers them.
 */
#include "platform/tween/tween.h"

#include <optional>
#include <utility>

#include "platform/tween/tween_manager.h"

namespace pellora {

Tween::Tween(TweenManager& manager, TweenId id) : manager_(&manager), id_(id) {}

TweenNode* Tween::Node() const {
  const TweenManager* manager = manager_.Get();
  return manager != nullptr ? manager->Resolve(id_) : nullptr;
}

bool Tween::Active() const { return Node() != nullptr; }

float Tween::Duration() const {
  const TweenNode* node = Node();
  return node != nullptr ? static_cast<float>(node->duration) : 0.0f;
}

void Tween::Kill(bool complete) {
  // The manager plays and retires roots, so a tween inside a sequence is swapped for its sequence
  // here.
  if (TweenNode* node = Node()) manager_->Kill(node->Root(), complete);
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenNode* node = Node()) node->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenNode* node = Node()) manager_->SetLoops(*node, loops, type);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (TweenNode* node = Node()) node->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (TweenNode* node = Node()) node->onUpdate = std::move(callback);
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
  // Without a time the manager uses the sequence's current duration: after a 2 s tween and a 1 s
  // interval, the new tween starts at 3 s.
  if (TweenManager* manager = manager_.Get()) manager->Insert(id_, std::nullopt, tween);
  return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
  if (TweenManager* manager = manager_.Get()) manager->Insert(id_, time, tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenManager* manager = manager_.Get()) manager->AppendInterval(id_, seconds);
  return *this;
}

}  // namespace pellora
