#include "platform/ui/ui_particles.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "platform/core/quaternion.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace pellora {
namespace {

constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180.0f;

float Between(Random& random, float low, float high) { return low + (high - low) * random.Value(); }

}  // namespace

void UiParticles::Emit(const Burst& burst, Random& random) {
  if (burst.count <= 0 || burst.colors.empty()) return;
  for (int i = 0; i < burst.count; ++i) {
    auto object = std::make_unique<GameObject>("Piece");
    object->AddComponent<RectTransform>().sizeDelta = burst.size;
    auto& image = object->AddComponent<Image>();
    image.sprite = burst.sprite;
    image.raycastTarget = false;
    const std::size_t run = static_cast<std::size_t>(i) * burst.colors.size() / static_cast<std::size_t>(burst.count);
    image.color = burst.colors[run];

    Piece piece;
    const float heading = (burst.direction + Between(random, -0.5f, 0.5f) * burst.spread) * DegreesToRadians;
    const float speed = Between(random, burst.minSpeed, burst.maxSpeed);
    piece.position = burst.origin;
    piece.velocity = Vector3{std::cos(heading), std::sin(heading), 0.0f} * speed;
    piece.size = burst.size;
    piece.angle = burst.angle;
    piece.spin = Between(random, -burst.maxSpin, burst.maxSpin);
    piece.flutterRate = burst.flutter ? Between(random, 4.0f, 10.0f) : 0.0f;
    piece.life = Between(random, burst.minLife, burst.maxLife);
    piece.object = &gameObject().AddChild(std::move(object));
    Place(piece);
    pieces_.push_back(piece);
  }
}

void UiParticles::OnFrame() {
  const float dt = engine().Time().DeltaTime();
  const float kept = std::pow(keptPerSecond, dt);
  for (Piece& piece : pieces_) {
    if (!piece.object) continue;
    piece.age += dt;
    if (piece.age >= piece.life) {
      engine().Destroy(*piece.object);
      piece.object = nullptr;
      continue;
    }
    piece.velocity = piece.velocity * kept - Vector3{0.0f, gravity * dt, 0.0f};
    piece.position += piece.velocity * dt;
    piece.angle += piece.spin * dt;
    Place(piece);
  }
  std::erase_if(pieces_, [](const Piece& piece) { return !piece.object; });
  if (pieces_.empty()) engine().Destroy(gameObject());
}

void UiParticles::Place(Piece& piece) const {
  Transform& t = piece.object->transform();
  t.SetLocalPosition(piece.position);
  t.SetLocalRotation(Quaternion::AngleAxis(piece.angle, {0.0f, 0.0f, 1.0f}));
  const float through = piece.life > 0.0f ? piece.age / piece.life : 1.0f;
  const float left = through <= shrinkFrom ? 1.0f : std::max(0.0f, (1.0f - through) / (1.0f - shrinkFrom));
  // Turning over shows the piece edge-on for a moment, as paper does.
  const float turn = piece.flutterRate > 0.0f ? std::cos(piece.age * piece.flutterRate) : 1.0f;
  t.SetLocalScale({left * turn, left, 1.0f});
}

std::vector<GameObject*> UiParticles::Pieces() const {
  std::vector<GameObject*> live;
  for (const Piece& piece : pieces_) {
    if (piece.object && !piece.object->MarkedForDestroy()) live.push_back(piece.object.Get());
  }
  return live;
}

}  // namespace pellora
