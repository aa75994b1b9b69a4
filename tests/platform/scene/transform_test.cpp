/*
 * Checks how local and world poses turn into each other under a parent that is moved, turned and
 * scaled, and what SetParent does to an object's pose, owner and hooks. A world position is the
 * local one scaled, then turned, then moved by the parent; the setters and InverseTransformPoint
 * go the other way. Changing the parent keeps the world pose, hands the owning pointer to the new
 * parent or to the scene, and runs the hooks that the new place calls for.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/platform/scene/engine_fixture.h"

namespace pellora::testing {
namespace {

class TransformTest : public EngineFixture {
 protected:
  TransformTest() : board_(scene().CreateObject("Board")), tile_(Child(board_, "Tile")) {
    board_.transform().SetLocalPosition({10, 0, 20});
    // A quarter turn about Y takes +Z to +X and +X to -Z. Together with the offset and the scale
    // it makes a wrong order of the three steps show up in the results.
    board_.transform().SetLocalRotation(Quaternion::AngleAxis(90, {0, 1, 0}));
    board_.transform().SetLocalScale({2, 2, 2});
  }

  // board_ must stay declared before tile_: members are initialised in this order, and the tile is
  // created as the board's child. Both are references to objects owned elsewhere.
  GameObject& board_;
  GameObject& tile_;
};

TEST_F(TransformTest, WorldPoseComposesTheParentsScaleRotationAndPosition) {
  // For example, local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2) and moved by (10, 0,
  // 20) to (10, 0, 18). The last case lies on the axis of the turn, so it is just scaled.
  const struct {
    Vector3 local;
    Vector3 world;
  } cases[] = {
      {{0, 0, 0}, {10, 0, 20}},
      // Scaled by 2, then +Z turned into +X.
      {{0, 0, 1}, {12, 0, 20}},
      {{1, 0, 0}, {10, 0, 18}},
      {{0, 3, 0}, {10, 6, 20}},
  };
  for (const auto& c : cases) {
    tile_.transform().SetLocalPosition(c.local);
    EXPECT_EQ(tile_.transform().Position(), c.world) << "local " << c.local;
    EXPECT_EQ(board_.transform().TransformPoint(c.local), c.world) << "local " << c.local;
    EXPECT_EQ(board_.transform().InverseTransformPoint(c.world), c.local) << "world " << c.world;
  }
}

TEST_F(TransformTest, WorldRotationComposesParentFirst) {
  tile_.transform().SetLocalRotation(Quaternion::AngleAxis(90, {1, 0, 0}));
  // The tile's own turn comes first: +Y -> +Z, then the board's: +Z -> +X.
  EXPECT_EQ(tile_.transform().Rotation() * Vector3(0, 1, 0), Vector3(1, 0, 0));
  // In a product the right factor acts first, so the parent's rotation stands on the left.
  EXPECT_EQ(tile_.transform().Rotation(), Quaternion::AngleAxis(90, {0, 1, 0}) * Quaternion::AngleAxis(90, {1, 0, 0}));
}

TEST_F(TransformTest, SettingTheWorldPoseUnderAParentFindsTheLocalPose) {
  GameObject& ball = Child(tile_, "Ball");
  tile_.transform().SetLocalPosition({0, 0, 1});
  tile_.transform().SetLocalRotation(Quaternion::AngleAxis(30, {0, 0, 1}));

  // The ball has two parents above it, both offset and turned, so the setter has to undo the whole
  // chain and not just the nearest parent.
  ball.transform().SetPosition({3, -1, 4});
  EXPECT_EQ(ball.transform().Position(), Vector3(3, -1, 4));
  ball.transform().SetRotation(Quaternion::Euler(10, 20, 30));
  EXPECT_EQ(ball.transform().Rotation(), Quaternion::Euler(10, 20, 30));
  // Turning the ball in world space must leave its position alone.
  EXPECT_EQ(ball.transform().Position(), Vector3(3, -1, 4));

  // A root's world pose is its local pose.
  board_.transform().SetPosition({1, 2, 3});
  EXPECT_EQ(board_.transform().LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(TransformTest, ChildrenAreReachedThroughTheTransform) {
  Child(board_, "Hole");
  ASSERT_EQ(board_.transform().ChildCount(), 2u);
  // Children are numbered in the order they were added: the fixture's tile is 0, the hole is 1.
  EXPECT_EQ(board_.transform().GetChild(1).gameObject().Name(), "Hole");
  EXPECT_EQ(tile_.transform().Parent(), &board_.transform());
  EXPECT_EQ(board_.transform().Parent(), nullptr);
}

TEST_F(TransformTest, SetParentKeepsTheWorldPose) {
  GameObject& coin = scene().CreateObject("Coin");
  coin.transform().SetLocalPosition({1, 2, 3});
  coin.transform().SetLocalRotation(Quaternion::Euler(0, 45, 0));

  // The owning pointer moves from the scene's roots to the tile's children. The object itself
  // stays at its address, so the coin reference remains valid.
  coin.SetParent(&tile_);
  EXPECT_EQ(coin.Parent(), &tile_);
  EXPECT_EQ(tile_.Children().back().get(), &coin);
  // Just the board is left; the coin was the second root.
  EXPECT_EQ(scene().Roots().size(), 1u);
  EXPECT_EQ(coin.transform().Position(), Vector3(1, 2, 3));
  EXPECT_EQ(coin.transform().Rotation(), Quaternion::Euler(0, 45, 0));
  // The tile has no pose of its own here, so the board's inverse alone gives the answer. World (1,
  // 2, 3) less the offset is (-9, 2, -17), turned back (17, 2, -9), and halved (8.5, 1, -4.5).
  EXPECT_EQ(coin.transform().LocalPosition(), board_.transform().InverseTransformPoint({1, 2, 3}));

  // Without a parent the coin becomes the scene's last root, and its local pose is its world pose
  // again.
  coin.SetParent(nullptr);
  EXPECT_EQ(coin.Parent(), nullptr);
  EXPECT_EQ(scene().Roots().back().get(), &coin);
  EXPECT_EQ(coin.transform().LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(coin.transform().LocalRotation(), Quaternion::Euler(0, 45, 0));
}

TEST_F(TransformTest, SetParentShowsOrHidesAsTheNewParentIs) {
  GameObject& hiddenPanel = scene().CreateObject("Panel");
  hiddenPanel.SetActive(false);
  GameObject& coin = scene().CreateObject("Coin");
  Record(coin);
  TakeJournal();

  // The coin's own active flag is not touched; being under a hidden parent is enough to run the
  // hook and to drop it from searches.
  coin.SetParent(&hiddenPanel);
  EXPECT_EQ(TakeJournal(), (Journal{"Coin.hidden"}));
  EXPECT_EQ(engine_.Find("Coin"), nullptr);
  coin.SetParent(&board_);
  EXPECT_EQ(TakeJournal(), (Journal{"Coin.shown"}));
  EXPECT_EQ(engine_.Find("Coin"), &coin);
}

TEST_F(TransformTest, SetParentWakesAnObjectTakenFromADetachedTree) {
  auto built = std::make_unique<GameObject>("Template");
  GameObject& part = Child(*built, "Part");
  Record(part, true);
  // A tree outside a scene is asleep: adding the recorder ran no hooks.
  EXPECT_TRUE(journal_.empty());

  part.SetParent(&board_);
  // Joining the scene runs created and shown within the call, while start waits for the next
  // frame, as it does for objects built in a scene.
  EXPECT_EQ(TakeJournal(), (Journal{"Part.created", "Part.shown"}));
  EXPECT_TRUE(built->Children().empty());
  RunFrames(1);
  EXPECT_EQ(TakeJournal(), (Journal{"Part.start", "Part.fixed", "Part.fixed", "Part.fixed", "Part.frame"}));
}

TEST_F(TransformTest, SetParentOfADetachedChildToNoParentLeavesItWhereItIs) {
  // Nothing could own it as a root: it stays with its builder.
  auto built = std::make_unique<GameObject>("Template");
  GameObject& part = Child(*built, "Part");
  part.SetParent(nullptr);
  EXPECT_EQ(part.Parent(), built.get());
  ASSERT_EQ(built->Children().size(), 1u);
  EXPECT_EQ(built->Children()[0].get(), &part);
}

}  // namespace
}  // namespace pellora::testing
