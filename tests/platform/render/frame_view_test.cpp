/*
 * Builds small scenes under a camera looking straight down and checks the draw lists that
 * BuildFrameView makes of them: where items land, which objects are left out, and in what order
 * the rest come. The expected positions come from Camera::WorldToScreenPoint, so the frame's
 * matrices and the camera's own projection have to agree. Nothing is rendered; the tests read only
 * the returned FrameView.
 */
#include "platform/render/frame_view.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace pellora {
namespace {

// The game's camera over a board, and meshes placed on it.
class FrameViewTest : public ::testing::Test {
 protected:
  // engine_ is declared before camera_, so it already exists when scene() is called here. Swapping
  // the two members would reach into an engine not yet constructed.
  FrameViewTest() : camera_(scene().CreateObject("Main Camera").AddComponent<Camera>()) {
    camera_.gameObject().SetTag("MainCamera");
    camera_.transform().SetPosition({2, 3, 5});
    camera_.transform().SetRotation(Quaternion::Euler(90, 0, 0));
    camera_.orthographicSize = 2;
    engine_.GetScreen() = {1080, 1920};
  }

  Scene& scene() { return engine_.Scenes().ActiveScene(); }

  // Objects share mesh_ but get a material each. The shader decides the list an item goes to:
  // LitShader ends up in `opaque`, UnlitShader in `transparent`.
  GameObject& Drawn(const std::string& name, Vector3 position, const char* shader = LitShader) {
    GameObject& object = scene().CreateObject(name);
    object.transform().SetPosition(position);
    object.AddComponent<MeshFilter>().mesh = mesh_;
    auto material = std::make_shared<Material>();
    material->shader = shader;
    object.AddComponent<MeshRenderer>().sharedMaterial = material;
    return object;
  }

  // Where the frame's matrix puts a point, in screen pixels as the camera counts them.
  Vector3 Drawn(const FrameView& frame, const DrawItem& item, Vector3 local) const {
    // Clip coordinates run from -1 to 1 across the screen, so a clip x of 0 lands at pixel 540 and
    // 1 at pixel 1080. Depth is not compared and stays 0.
    const Vector3 clip = (frame.viewProjection * item.model).TransformPoint(local);
    return {(clip.x + 1.0f) * 0.5f * 1080.0f, (clip.y + 1.0f) * 0.5f * 1920.0f, 0.0f};
  }

  Engine engine_{"/nonexistent"};
  Camera& camera_;
  std::shared_ptr<const Mesh> mesh_ =
      std::make_shared<Mesh>(Mesh{{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2}, {}, {}});
};

TEST_F(FrameViewTest, MeshesAreDrawnWhereTheCameraProjectsThem) {
  GameObject& parent = Drawn("Tile", {3, 0, 4});
  parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
  GameObject& child = parent.AddChild(std::make_unique<GameObject>("Groove"));
  // An offset and an uneven scale under a turned parent: multiplying the transforms in the wrong
  // order would move the child's corners by far more than the tolerance.
  child.transform().SetLocalPosition({0.25f, 0.0f, 0.5f});
  child.transform().SetLocalScale({2.0f, 1.0f, 0.5f});
  child.AddComponent<MeshFilter>().mesh = mesh_;
  child.AddComponent<MeshRenderer>().sharedMaterial = std::make_shared<Material>();

  const FrameView frame = BuildFrameView(engine_);
  ASSERT_TRUE(frame.hasCamera);
  ASSERT_EQ(frame.opaque.size(), 2u);
  const struct {
    const GameObject& object;
    const DrawItem& item;
  } cases[] = {{parent, frame.opaque[0]}, {child, frame.opaque[1]}};
  for (const auto& c : cases) {
    for (const Vector3& local : mesh_->vertices) {
      const Vector3 expected = camera_.WorldToScreenPoint(c.object.transform().TransformPoint(local));
      const Vector3 drawn = Drawn(frame, c.item, local);
      EXPECT_NEAR(drawn.x, expected.x, 0.01f) << c.object.Name();
      EXPECT_NEAR(drawn.y, expected.y, 0.01f) << c.object.Name();
    }
  }
  // The camera looks straight down, so the way back to the eye is +y.
  EXPECT_NEAR(frame.towardEye.y, 1.0f, 1e-5f);
}

TEST_F(FrameViewTest, OnlyShownObjectsWithAMeshAndAMaterialAreDrawn) {
  Drawn("Shown", {2, 0, 5});
  Drawn("Hidden", {2, 0, 5}).SetActive(false);
  GameObject& hiddenParent = Drawn("HiddenParent", {2, 0, 5});
  hiddenParent.SetActive(false);
  hiddenParent.AddChild(std::make_unique<GameObject>("Child")).AddComponent<MeshFilter>().mesh = mesh_;
  Drawn("NoMesh", {2, 0, 5}).GetComponent<MeshFilter>()->mesh = nullptr;
  Drawn("NoMaterial", {2, 0, 5}).GetComponent<MeshRenderer>()->sharedMaterial = nullptr;
  GameObject& destroyed = Drawn("Destroyed", {2, 0, 5});
  engine_.Destroy(destroyed);

  const FrameView frame = BuildFrameView(engine_);
  ASSERT_EQ(frame.opaque.size(), 1u);
  EXPECT_TRUE(frame.transparent.empty());
}

// Depth counts down from the camera at height 3: y -0.5 gives 3.5, y 0 gives 3 and y 0.5 gives
// 2.5. The items are created near, far, middle, so that creation order cannot pass for the sorted
// one.
TEST_F(FrameViewTest, SeeThroughItemsComeAfterTheOpaqueOnesFarthestFirst) {
  Drawn("Board", {2, -1, 5});
  Drawn("Near", {2, 0.5f, 5}, UnlitShader);
  Drawn("Far", {2, -0.5f, 5}, UnlitShader);
  Drawn("Middle", {2, 0.0f, 5}, UnlitShader);

  const FrameView frame = BuildFrameView(engine_);
  ASSERT_EQ(frame.opaque.size(), 1u);
  ASSERT_EQ(frame.transparent.size(), 3u);
  EXPECT_FLOAT_EQ(frame.transparent[0].depth, 3.5f);
  EXPECT_FLOAT_EQ(frame.transparent[1].depth, 3.0f);
  EXPECT_FLOAT_EQ(frame.transparent[2].depth, 2.5f);
}

TEST_F(FrameViewTest, WithoutACameraNothingIsDrawnAndAnyCameraWillDo) {
  Drawn("Board", {2, 0, 5});
  camera_.gameObject().SetTag("Untagged");
  EXPECT_TRUE(BuildFrameView(engine_).hasCamera) << "an untagged camera still shows the scene";
  // An inactive camera does not count, even as the only one, and then the board is not listed
  // either.
  camera_.gameObject().SetActive(false);
  const FrameView frame = BuildFrameView(engine_);
  EXPECT_FALSE(frame.hasCamera);
  EXPECT_TRUE(frame.opaque.empty());
}

}  // namespace
}  // namespace pellora
