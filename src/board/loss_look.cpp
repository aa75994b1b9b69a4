/*
 * Runs the darkening and the pulsing rings of a lost board from a single clock, shownFor_. Update
 * is meant to be called each frame: non-empty causes advance the clock, and the first empty list
 * hides everything and resets it. Veil and rings are created when first needed, then hidden and
 * reused.
 */
#include "board/loss_look.h"

#include <algorithm>
#include <cmath>

#include "board/board_meshes.h"
#include "board/board_palette.h"
#include "board/board_textures.h"
#include "board/drawn_piece.h"
#include "platform/render/frame_view.h"
#include "platform/scene/game_object.h"

namespace pellora {
namespace {

// The rings lie above the veil: the camera looks straight down, so height only decides what
// covers what.
constexpr float RingHeight = 0.7f;
constexpr float VeilSize = 1000.0f;
constexpr float PulsesPerSecond = 1.6f;

}  // namespace

LossLook::LossLook(GameObject& board) : board_(&board) {
  veilMaterial_ = std::make_shared<Material>();
  veilMaterial_->shader = UnlitShader;
  ringMaterial_ = std::make_shared<Material>();
  ringMaterial_->shader = UnlitShader;
  ringMaterial_->color = BoardPalette::LossMark;
  ringMaterial_->SetTexture("_MainTex", MakeRingTexture(128, 0.62f));
  disc_ = MakeDiscMesh(32);
}

void LossLook::Clear() {
  if (GameObject* veil = veil_.Get()) veil->SetActive(false);
  for (const Ref<GameObject>& ring : rings_) {
    if (GameObject* object = ring.Get()) object->SetActive(false);
  }
  // With the clock back at zero, the next loss waits out the full delay again.
  lost_ = false;
  shownFor_ = 0.0f;
}

void LossLook::Update(float dt, const std::vector<Cause>& causes) {
  GameObject* board = board_.Get();
  if (board == nullptr) return;
  if (causes.empty()) {
    if (lost_) Clear();
    return;
  }
  lost_ = true;
  shownFor_ += dt;
  // Fade progress from 0 to 1. At 0.725 seconds, for example, it is (0.725 - 0.55) / 0.35 = 0.5,
  // which gives the veil half of its 0.6 alpha.
  const float veil = std::clamp((shownFor_ - VeilDelay) / VeilSeconds, 0.0f, 1.0f);
  if (veil <= 0.0f) return;

  if (!veil_)
    veil_ = Ref<GameObject>(&AddDrawnPiece(*board, "LossVeil", MakePlateMesh(1.0f, 1.0f, 0.01f), veilMaterial_));
  GameObject& plate = *veil_.Get();
  plate.SetActive(true);
  // Far past any screen's edge: the whole view darkens alike.
  const float boardHeight = board->transform().Position().y;
  // Positions are local to the board, so its world height is taken off to bring the veil to
  // VeilHeight in the world. This relies on the board being neither tilted nor scaled.
  plate.transform().SetLocalPosition({0.0f, VeilHeight - boardHeight, 0.0f});
  plate.transform().SetLocalScale({VeilSize, 1.0f, VeilSize});
  Color dim = BoardPalette::LossVeil;
  dim.a *= veil;
  veilMaterial_->color = dim;

  while (rings_.size() < causes.size()) {
    rings_.emplace_back(&AddDrawnPiece(*board, "LossMark", disc_, ringMaterial_));
  }
  // The factor 6.2831853 is a full turn in radians. A ring of size 1 swings between 0.92 and 1.08.
  const float pulse = 1.0f + 0.08f * std::sin(shownFor_ * PulsesPerSecond * 6.2831853f);
  for (std::size_t i = 0; i < rings_.size(); ++i) {
    GameObject* ring = rings_[i].Get();
    if (ring == nullptr) continue;
    // Rings beyond the current number of causes are switched off but kept for a later loss.
    ring->SetActive(i < causes.size());
    if (i >= causes.size()) continue;
    const Vector3 local = board->transform().InverseTransformPoint(causes[i].at);
    const float size = causes[i].ringSize * pulse;
    ring->transform().SetLocalPosition({local.x, RingHeight - boardHeight, local.z});
    ring->transform().SetLocalScale({size, 1.0f, size});
  }
  Color mark = BoardPalette::LossMark;
  mark.a *= veil;
  // All rings share this material, so one assignment fades them in together with the veil.
  ringMaterial_->color = mark;
}

}  // namespace pellora
