/*
 * Throws pieces with UiParticles and checks their flight, their drawing and their colours. Emit
 * creates the pieces at once, frames then age and move them, and when the last one dies its whole
 * object goes too. The drawing test builds the view straight after Emit, without running a frame.
 * Expected positions can be worked out by hand because the bursts that need them leave nothing to
 * chance.
 */
#include "platform/ui/ui_particles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/ref.h"
#include "platform/render/ui_view.h"
#include "tests/platform/render/test_font.h"
#include "tests/platform/ui/ui_fixture.h"

namespace pellora {
namespace {

// Half-size screen: one reference unit is half a pixel, the root's origin its centre.
class UiParticlesTest : public testing::UiFixture {
 protected:
  UiParticlesTest() : UiFixture(540, 960) {}

  // One piece with no randomness in it: it leaves `origin` straight along `direction`.
  UiParticles& Throw(Vector3 origin, float direction, float speed, float life, float angle = 0.0f) {
    GameObject& object = root_->AddChild(std::make_unique<GameObject>("Burst"));
    UiParticles& particles = object.AddComponent<UiParticles>();
    UiParticles::Burst burst;
    burst.count = 1;
    burst.origin = origin;
    burst.direction = direction;
    burst.spread = 0.0f;
    // Equal lower and upper limits, together with a spread of zero, make the result independent of
    // what the random source returns.
    burst.minSpeed = burst.maxSpeed = speed;
    burst.minLife = burst.maxLife = life;
    burst.size = {40, 20, 0};
    burst.angle = angle;
    Random random(1);
    particles.Emit(burst, random);
    return particles;
  }

  // Builds the quads for the engine's scene as it stands. UiView needs a font, though no text is
  // drawn here.
  std::vector<UiQuad> Quads() {
    Font font = testing::BlockFont();
    font.atlas = std::make_shared<const Texture>();
    return UiView(std::make_shared<const Font>(std::move(font))).Build(engine_);
  }
};

TEST_F(UiParticlesTest, APieceFliesFallsAndShrinksAwayAndThenTheBurstGoes) {
  UiParticles& particles = Throw({0, 0, 0}, 0.0f, 120.0f, 1.0f);
  // Set after Emit and still expected to apply, so both are read as the pieces fly and not fixed
  // at their creation.
  particles.gravity = 60.0f;
  particles.shrinkFrom = 0.5f;
  // 27 frames are 0.45 s. Gravity has pulled the piece down by about 0.5 * 60 * 0.45^2 = 6 units,
  // hence the limit of -5 below.
  RunFrames(27);
  ASSERT_EQ(particles.Pieces().size(), 1u);
  const UiParticles::Piece& piece = particles.Pieces().front();
  EXPECT_NEAR(piece.position.x, 54.0f, 0.5f) << "0.45 s at 120 units a second";
  EXPECT_LT(piece.position.y, -5.0f) << "and falling";
  EXPECT_FLOAT_EQ(particles.ScaleOf(piece).y, 1.0f) << "full size until half its life";
  RunFrames(18);
  // 45 frames are 0.75 s, halfway between the start of shrinking at 0.5 and the end of life at 1.
  EXPECT_NEAR(particles.ScaleOf(particles.Pieces().front()).y, 0.5f, 0.05f) << "halfway through shrinking";
  // Taken while the object lives, because it turns false once the object is destroyed. The plain
  // references above must not be used after that.
  const Ref<GameObject> object = &particles.gameObject();
  // 61 frames in all, just past the life of one second.
  RunFrames(16);
  EXPECT_FALSE(object) << "gone with its last piece";
}

TEST_F(UiParticlesTest, EachPieceDrawsAsARectangleTurnedAboutItsCentre) {
  Throw({100, 0, 0}, 0.0f, 0.0f, 5.0f, 90.0f);
  const std::vector<UiQuad> quads = Quads();
  ASSERT_EQ(quads.size(), 1u);
  // The extremes start far outside the screen so that the first corner replaces them, and the
  // result does not depend on the order of the corners.
  float xMin = 1e9f;
  float xMax = -1e9f;
  float yMin = 1e9f;
  float yMax = -1e9f;
  for (const Vector3& c : quads[0].corners) {
    xMin = std::min(xMin, c.x);
    xMax = std::max(xMax, c.x);
    yMin = std::min(yMin, c.y);
    yMax = std::max(yMax, c.y);
  }
  // Centred 50 pixels right of the screen's centre; 40 x 20 units, turned upright, is 10 x 20 pixels.
  EXPECT_NEAR(xMin, 315.0f, 1e-3f);
  EXPECT_NEAR(xMax, 325.0f, 1e-3f);
  EXPECT_NEAR(yMin, 470.0f, 1e-3f);
  EXPECT_NEAR(yMax, 490.0f, 1e-3f);
}

TEST_F(UiParticlesTest, ColoursAreHandedOutInRuns) {
  GameObject& object = root_->AddChild(std::make_unique<GameObject>("Burst"));
  UiParticles& particles = object.AddComponent<UiParticles>();
  UiParticles::Burst burst;
  burst.count = 6;
  burst.colors = {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}, Color{0, 0, 1, 1}};
  Random random(1);
  particles.Emit(burst, random);
  std::vector<Color> colors;
  for (const UiParticles::Piece& piece : particles.Pieces()) colors.push_back(piece.color);
  // Six pieces over three colours make runs of two: pieces 0 and 1 take the first, 2 and 3 the
  // second, 4 and 5 the third. Dealing the colours in turn would give a different list.
  EXPECT_EQ(colors, (std::vector<Color>{burst.colors[0], burst.colors[0], burst.colors[1], burst.colors[1],
                                        burst.colors[2], burst.colors[2]}));
}

}  // namespace
}  // namespace pellora
