/*
 * Keeps the tweens and sequences as a list of root nodes and steps them forward by the frame time.
 * Handles reach nodes through a slot table whose generation goes up when a node retires, so old
 * ids stop resolving at once while the node stays in memory. Freeing waits until the outermost
 * PlayScope closes, because a callback may kill a tween whose code is still on the stack. A root
 * that reaches its end passes from Play through Step to Finish, which retires it and then calls
 * its completion callback.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/scene/transform.h"
#include "platform/tween/sequence_node.h"

namespace pellora {

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() = default;

TweenManager::PlayScope::~PlayScope() {
  // Scopes nest when a callback kills a tween during Update. Only the outermost one brings the
  // count to 0, so roots_ does not shrink under the loop in Update.
  if (--manager_.playing_ == 0) manager_.Collect();
}

Tween TweenManager::Move(Ref<Transform> target, Vector3 end, float duration, bool snapping) {
  return Adopt(std::make_unique<PropertyTween<Vector3>>(
      target, [target] { return target->LocalPosition(); }, [target](Vector3 p) { target->SetLocalPosition(p); },
      std::nullopt, end, duration, snapping));
}

Tween TweenManager::Scale(Ref<Transform> target, Vector3 end, float duration) {
  return Adopt(std::make_unique<PropertyTween<Vector3>>(
      target, [target] { return target->LocalScale(); }, [target](Vector3 s) { target->SetLocalScale(s); },
      std::nullopt, end, duration, false));
}

Sequence TweenManager::CreateSequence() {
  const Tween tween = Adopt(std::make_unique<SequenceNode>());
  return Sequence(*this, tween.id_);
}

void TweenManager::Update(float deltaTime) {
  const PlayScope scope(*this);
  // A negative or not-a-number frame time counts as 0; the roots are still played, so new tweens
  // start even then.
  const double step = deltaTime > 0.0f ? deltaTime : 0.0;
  // Tweens made by the callbacks below wait for the next frame.
  const std::size_t count = roots_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Fetched by index on each pass, since a callback that makes a tween can reallocate roots_;
    // the nodes themselves do not move.
    TweenNode* root = roots_[i].get();
    if (root == nullptr || root->retired) continue;
    // Capped at the run length: a 1 s tween at 0.9 s given a step of 0.25 s goes to 1.0 s, not
    // 1.15 s.
    Play(*root, std::min(root->elapsed + step, root->RunLength()));
  }
}

std::size_t TweenManager::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(roots_.begin(), roots_.end(), [](const auto& root) { return root != nullptr && !root->retired; }));
}

Tween TweenManager::Adopt(std::unique_ptr<TweenNode> node) {
  const TweenId id = Register(*node);
  roots_.push_back(std::move(node));
  return Tween(*this, id);
}

TweenId TweenManager::Register(TweenNode& node) {
  std::uint32_t index = 0;
  if (freeSlots_.empty()) {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    // A reused slot keeps the generation that Release raised, so ids of its former tween do not
    // match the new one.
    index = freeSlots_.back();
    freeSlots_.pop_back();
  }
  slots_[index].node = &node;
  node.slot = index;
  return {index, slots_[index].generation};
}

TweenNode* TweenManager::Resolve(TweenId id) const {
  if (id.slot >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.slot];
  // A default id has generation 0 and does not match a new slot, which starts at 1.
  return slot.generation == id.generation ? slot.node : nullptr;
}

void TweenManager::Kill(TweenNode& root, bool complete) {
  const PlayScope scope(*this);
  if (!complete) {
    Retire(root);
  } else if (root.busy > 0) {
    // Killed from its own callback: completed once the move under way is done.
    root.completeRequested = true;
  } else {
    Complete(root);
  }
}

void TweenManager::SetLoops(TweenNode& node, int loops, LoopType type) {
  const bool settled = node.started || node.parent != nullptr;
  assert(!settled && "loops are set before a tween runs or joins a sequence");
  if (settled) return;
  // Any negative count is stored as -1, and 0 becomes 1.
  node.loops = loops < 0 ? -1 : std::max(loops, 1);
  node.loopType = type;
}

void TweenManager::Insert(TweenId sequenceId, std::optional<double> at, const Tween& tween) {
  assert((!tween.manager_ || tween.manager_ == this) && "a sequence holds tweens of its own manager");
  auto* sequence = dynamic_cast<SequenceNode*>(Resolve(sequenceId));
  // A handle from another manager is dropped, since its slot number could name an unrelated tween
  // in this table.
  TweenNode* node = tween.manager_ == this ? Resolve(tween.id_) : nullptr;
  if (sequence == nullptr || node == nullptr) return;
  const bool fits = !sequence->started && node->parent == nullptr && !node->started && !node->Endless() &&
                    dynamic_cast<SequenceNode*>(node) == nullptr;
  assert(fits && "a sequence takes fresh, finite property tweens before it runs");
  if (!fits) return;
  const auto owned = std::find_if(roots_.begin(), roots_.end(), [&](const auto& root) { return root.get() == node; });
  // Moving the node out leaves a null entry instead of erasing it, which keeps the indices of an
  // Update under way valid. The slot still points at the node, so its handles go on working.
  sequence->Insert(at.value_or(sequence->duration), std::move(*owned));
}

void TweenManager::AppendInterval(TweenId sequenceId, double seconds) {
  auto* sequence = dynamic_cast<SequenceNode*>(Resolve(sequenceId));
  if (sequence == nullptr) return;
  assert(!sequence->started && "intervals go into a sequence before it runs");
  if (!sequence->started && seconds > 0.0) sequence->AppendInterval(seconds);
}

void TweenManager::Play(TweenNode& root, double time) {
  const bool reachedEnd = Step(root, time);
  if (root.retired) return;
  // A completion asked for during the move is carried out here, once Step has lowered busy. It
  // comes before the reachedEnd branch so that only one path leads to Finish.
  if (root.completeRequested) {
    Complete(root);
  } else if (reachedEnd) {
    Finish(root);
  }
}

bool TweenManager::Step(TweenNode& root, double time) {
  if (!root.TargetsAlive()) {
    Retire(root);
    return false;
  }
  // While busy is raised, a completing Kill from one of the root's own callbacks sets a flag
  // instead of entering GoTo a second time.
  ++root.busy;
  const bool reachedEnd = root.GoTo(time, 0);
  --root.busy;
  if (root.targetLost && !root.retired) Retire(root);
  return reachedEnd && !root.retired;
}

// With endless loops of 1 s stopped at 2.5 s, LoopAt gives 2, so loops becomes 3 and the last move
// goes to 3 s.
void TweenManager::Complete(TweenNode& root) {
  root.completeRequested = false;
  // Endless loops end with the loop under way.
  if (root.Endless()) root.loops = root.LoopAt(root.elapsed) + 1;
  Step(root, root.RunLength());
  if (!root.retired) Finish(root);
}

void TweenManager::Finish(TweenNode& root) {
  const std::function<void()> callback = std::exchange(root.onComplete, {});
  // Retired first, so the callback sees an inactive handle and cannot complete it twice.
  Retire(root);
  if (callback) callback();
}

void TweenManager::Retire(TweenNode& root) {
  root.retired = true;
  // Slots are released now, though the node lives on until Collect. Children have slots of their
  // own, so a sequence has to release those as well.
  Release(root);
  if (const auto* sequence = dynamic_cast<const SequenceNode*>(&root)) {
    sequence->ForEachChild([this](TweenNode& child) { Release(child); });
  }
}

void TweenManager::Release(TweenNode& node) {
  Slot& slot = slots_[node.slot];
  // A repeated release is ignored: the slot may already belong to another tween, and listing it as
  // free twice would hand it to two tweens.
  if (slot.node != &node) return;
  slot.node = nullptr;
  ++slot.generation;
  freeSlots_.push_back(node.slot);
}

void TweenManager::Collect() {
  std::erase_if(roots_, [](const auto& root) { return root == nullptr || root->retired; });
}

}  // namespace pellora
