/*
 * Simulates short-lived pieces held as plain values in one vector. Emit appends them, OnFrame ages
 * and moves them and drops the expired, and ScaleOf derives the size to show from a piece's age
 * without changing it. The object destroys itself in the first frame that ends with no pieces, so
 * Emit must come before the next OnFrame.
 */
#include "platform/ui/ui_particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pellora {
namespace {

constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180.0f;

float Between(Random& random, float low, float high) { return low + (high - low) * random.Value(); }

}  // namespace

void UiParticles::Emit(const Burst& burst, Random& random) {
  if (burst.count <= 0 || burst.colors.empty()) return;
  for (int i = 0; i < burst.count; ++i) {
    Piece piece;
    // Direction 90 with spread 60 gives headings from 60 to 120 degrees.
    const float heading = (burst.direction + Between(random, -0.5f, 0.5f) * burst.spread) * DegreesToRadians;
    const float speed = Between(random, burst.minSpeed, burst.maxSpeed);
    // Ten pieces and three colours give runs of 4, 3 and 3. Multiplying before dividing makes the
    // runs, and the index stays below the number of colours because i is below count.
    const std::size_t run = static_cast<std::size_t>(i) * burst.colors.size() / static_cast<std::size_t>(burst.count);
    piece.position = burst.origin;
    piece.velocity = Vector3{std::cos(heading), std::sin(heading), 0.0f} * speed;
    piece.size = burst.size;
    piece.color = burst.colors[run];
    piece.angle = burst.angle;
    piece.spin = Between(random, -burst.maxSpin, burst.maxSpin);
    piece.flutterRate = burst.flutter ? Between(random, 4.0f, 10.0f) : 0.0f;
    piece.life = Between(random, burst.minLife, burst.maxLife);
    pieces_.push_back(piece);
  }
}

void UiParticles::OnFrame() {
  const float dt = engine().Time().DeltaTime();
  const float kept = std::pow(keptPerSecond, dt);
  for (Piece& piece : pieces_) {
    piece.age += dt;
    // Velocity changes before position, so gravity already counts in this frame's move.
    piece.velocity = piece.velocity * kept - Vector3{0.0f, gravity * dt, 0.0f};
    piece.position += piece.velocity * dt;
    piece.angle += piece.spin * dt;
  }
  std::erase_if(pieces_, [](const Piece& piece) { return piece.age >= piece.life; });
  if (pieces_.empty()) engine().Destroy(gameObject());
}

Vector3 UiParticles::ScaleOf(const Piece& piece) const {
  const float through = piece.life > 0.0f ? piece.age / piece.life : 1.0f;
  // With shrinkFrom at 0.7, a piece 0.85 through its life shows at 0.15 / 0.3 = half size. The
  // maximum stops a piece past its life from growing again with a negative scale.
  const float left = through <= shrinkFrom ? 1.0f : std::max(0.0f, (1.0f - through) / (1.0f - shrinkFrom));
  // Turning over shows the piece edge-on for a moment, as paper does.
  const float turn = piece.flutterRate > 0.0f ? std::cos(piece.age * piece.flutterRate) : 1.0f;
  // The width goes negative for half of each turn, which mirrors the piece.
  return {left * turn, left, 1.0f};
}

}  // namespace pellora
