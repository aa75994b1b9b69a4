#include "progress/ball_mesh.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/resources/component_registry.h"
#include "platform/resources/resources.h"
#include "scenes/component_types.h"

namespace pellora {
namespace {

// The ball models: a closed sphere of diameter one, faces showing outwards, and every texture
// coordinate inside the texture.
TEST(BallMesh, IsAnOutwardFacingUnitSphereWithUvInsideTheTexture) {
  for (const SkinLayout layout : {SkinLayout::Common, SkinLayout::UV1}) {
    SCOPED_TRACE(layout == SkinLayout::Common ? "Common" : "UV1");
    const auto mesh = std::make_shared<const Mesh>(MakeBallMesh(layout));
    ASSERT_GT(mesh->triangles.size(), 300u);
    ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
    ASSERT_EQ(mesh->uv.size(), mesh->vertices.size());
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
      EXPECT_NEAR(mesh->vertices[i].Magnitude(), 0.5f, 1e-5f);
      EXPECT_NEAR(Vector3::Dot(mesh->normals[i], mesh->vertices[i]), 0.5f, 1e-5f);
      EXPECT_TRUE(mesh->uv[i].u >= 0.0f && mesh->uv[i].u <= 1.0f && mesh->uv[i].v >= 0.0f && mesh->uv[i].v <= 1.0f);
    }
    for (std::size_t t = 0; t < mesh->triangles.size(); t += 3) {
      const Vector3 a = mesh->vertices[static_cast<std::size_t>(mesh->triangles[t])];
      const Vector3 b = mesh->vertices[static_cast<std::size_t>(mesh->triangles[t + 1])];
      const Vector3 c = mesh->vertices[static_cast<std::size_t>(mesh->triangles[t + 2])];
      // Clockwise seen from outside in our left-handed frame.
      EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), a + b + c), 0.0f) << "triangle " << t / 3;
    }
  }
  // The two layouts differ: the same point of the ball lands elsewhere in the texture.
  EXPECT_NE(MakeBallMesh(SkinLayout::Common).uv[40], MakeBallMesh(SkinLayout::UV1).uv[40]);
}

// The models' templates name their meshes, which the game makes rather than reads.
TEST(BallMesh, IsWhatTheModelsMeshPathsLoad) {
  Resources resources(PELLORA_RESOURCE_DIR);
  RegisterGameComponents(resources.Registry());
  EXPECT_EQ(resources.LoadMesh("PlayerModels/UV1Mesh")->uv, MakeBallMesh(SkinLayout::UV1).uv);
  EXPECT_EQ(resources.LoadMesh("PlayerModels/CommonMesh")->uv, MakeBallMesh(SkinLayout::Common).uv);
}

}  // namespace
}  // namespace pellora
