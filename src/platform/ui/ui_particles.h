#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/core/vector3.h"
#include "platform/render/color.h"
#include "platform/scene/component.h"

namespace pellora {

// Small coloured rectangles flung from a point, such as sparks and confetti: they fly, spin,
// fall and shrink away, and the object goes once the last has gone. The pieces are plain data
// that the UI pass draws over the object (ui_view.h), not objects of their own, so a burst costs
// the scene one object however many pieces it throws, and no piece can take a pointer. Units
// are those of the UI root the object is under.
class UiParticles : public Component {
 public:
  struct Burst {
    int count = 0;
    // Where the pieces start, in this object's local space.
    Vector3 origin;
    // Degrees counter-clockwise from +x (90 is up the screen), and the width of the fan
    // the pieces leave in, centred on it.
    float direction = 90.0f;
    float spread = 360.0f;
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    float minLife = 0.5f;
    float maxLife = 0.5f;
    // Width and height of a piece.
    Vector3 size{10.0f, 10.0f, 0.0f};
    // Turn at the start, and the fastest turning either way, in degrees and degrees a second.
    float angle = 0.0f;
    float maxSpin = 0.0f;
    // Pieces turn over as they fly, like paper.
    bool flutter = false;
    // Handed out in runs, so neighbouring pieces share a colour.
    std::vector<Color> colors{Color{}};
  };

  struct Piece {
    Vector3 position;
    Vector3 velocity;
    Vector3 size;
    Color color;
    float angle = 0.0f;
    float spin = 0.0f;
    float flutterRate = 0.0f;
    float age = 0.0f;
    float life = 0.0f;
  };

  // Downward pull in units a second squared, and the share of its speed a piece keeps after
  // a second of air.
  float gravity = 0.0f;
  float keptPerSecond = 1.0f;
  // The part of its life after which a piece shrinks to nothing.
  float shrinkFrom = 0.7f;

  // Adds the burst's pieces, drawing their speeds, lives and turns from `random`.
  void Emit(const Burst& burst, Random& random);
  void OnFrame() override;

  // The pieces still flying.
  const std::vector<Piece>& Pieces() const { return pieces_; }
  // How large a piece shows now, across and along: shrinking at the end of its life, and
  // narrowing as it turns over.
  Vector3 ScaleOf(const Piece& piece) const;

 private:
  std::vector<Piece> pieces_;
};

}  // namespace pellora
