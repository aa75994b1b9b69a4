/*
 * Checks materials and meshes on their way from file to built object. The fixture writes a small
 * resource directory with a texture, a material, a mesh and a template that names the last two, so
 * loading the template brings in the rest by path. The tests cover the values read, the sharing of
 * one object between loads and builds, its release by UnloadUnusedAssets, a mesh written and read
 * back, and the text of errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/vector3.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/mesh_file.h"
#include "platform/resources/resource_error.h"
#include "platform/resources/resources.h"
#include "platform/resources/template.h"
#include "platform/scene/game_object.h"
#include "tests/platform/resources/resource_fixture.h"

namespace pellora {
namespace {

// A real texture, so that materials have one to name.
std::string SomePng() {
  // Binary mode keeps the bytes unchanged. If the file can't be opened, the result is an empty
  // string and no exception, so the fault shows only when a test loads the texture.
  std::ifstream in(std::filesystem::path(PELLORA_RESOURCE_DIR) / "SkinTextures" / "SkinTexture_1.png",
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const char* const Triangle =
    R"({"vertices": [[0, 0, 0], [0, 1, 0], [1, 0, 0]], "normals": [[0, 0, -1], [0, 0, -1], [0, 0, -1]],
        "uv": [[0, 0], [0, 1], [1, 0]], "triangles": [0, 1, 2]})";

// The order of the members matters: resources takes its path from root, so root must be declared
// first. The files are written after resources exists but before anything is loaded.
class MaterialMeshTest : public ::testing::Test {
 protected:
  MaterialMeshTest() {
    root.Write("Tex/Dot.png", SomePng());
    root.Write("Mats/Ball.mat", R"({"shader": "Unlit", "color": [1, 0.5, 0.25], "textures": {"_MainTex": "Tex/Dot"}})");
    root.Write("Meshes/Tri.mesh", Triangle);
    root.Write("Model.json", R"({"components": [{"type": "MeshFilter", "mesh": "Meshes/Tri"},
                                  {"type": "MeshRenderer", "sharedMaterial": "Mats/Ball"}]})");
  }

  testing::ResourceRoot root;
  Resources resources{root.Path()};
};

TEST_F(MaterialMeshTest, MaterialReadsShaderColourAndTextures) {
  const auto material = resources.LoadMaterial("Mats/Ball");
  EXPECT_EQ(material->shader, "Unlit");
  // The file gives three numbers, so alpha becomes 1.
  EXPECT_EQ(material->color, (Color{1.0f, 0.5f, 0.25f, 1.0f}));
  EXPECT_EQ(material->GetTexture("_MainTex"), resources.LoadTexture("Tex/Dot"));
  EXPECT_EQ(material->GetTexture("_BumpMap"), nullptr);
}

TEST_F(MaterialMeshTest, AMaterialIsSharedWhileHeldAndReadAgainOnceReleased) {
  auto first = resources.LoadMaterial("Mats/Ball");
  // Changes the object in memory and not the file. Black then marks the old object, and the file's
  // own colour marks a fresh read.
  first->color = Color{0, 0, 0, 1};
  EXPECT_EQ(resources.LoadMaterial("Mats/Ball"), first);
  resources.UnloadUnusedAssets();
  EXPECT_EQ(resources.LoadMaterial("Mats/Ball"), first) << "still held";

  first.reset();
  resources.UnloadUnusedAssets();
  // Compares the colour and not the pointer, since a new object may get the old one's address.
  EXPECT_EQ(resources.LoadMaterial("Mats/Ball")->color, (Color{1.0f, 0.5f, 0.25f, 1.0f}));
}

TEST_F(MaterialMeshTest, TemplatesShareTheMaterialAndMeshAcrossBuilds) {
  const auto tmpl = resources.LoadTemplate("Model");
  const auto a = resources.Build(*tmpl);
  const auto b = resources.Build(*tmpl);
  const auto material = a->GetComponent<MeshRenderer>()->sharedMaterial;
  ASSERT_NE(material, nullptr);
  // Compares pointers: a second build makes no copy, so a change to the material through one
  // object shows on the other.
  EXPECT_EQ(b->GetComponent<MeshRenderer>()->sharedMaterial, material);
  EXPECT_EQ(material, resources.LoadMaterial("Mats/Ball"));
  const auto mesh = a->GetComponent<MeshFilter>()->mesh;
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(b->GetComponent<MeshFilter>()->mesh, mesh);
  EXPECT_EQ(mesh->uv, (std::vector<TexCoord>{{0, 0}, {0, 1}, {1, 0}}));
  EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(mesh->normals.size(), 3u);
}

TEST_F(MaterialMeshTest, MeshFilesRoundTrip) {
  Mesh mesh;
  // Values such as 1e-7 and 0.33333334 come back equal only if they are written with enough
  // digits, up to nine for a float. The comparisons below allow no tolerance.
  mesh.vertices = {{0.1f, -2.5f, 3.0f}, {1e-7f, 0, 0}, {0.33333334f, 1, 2}};
  mesh.normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
  mesh.uv = {{0.25f, 0.75f}, {1, 0}, {0.1f, 0.9f}};
  mesh.triangles = {0, 2, 1};
  const Mesh back = ParseMesh("Meshes/Back", WriteMesh(mesh), resources.Registry());
  EXPECT_EQ(back.vertices, mesh.vertices);
  EXPECT_EQ(back.normals, mesh.normals);
  EXPECT_EQ(back.uv, mesh.uv);
  EXPECT_EQ(back.triangles, mesh.triangles);
}

TEST_F(MaterialMeshTest, BadFilesNameTheFileAndTheField) {
  struct Case {
    std::string file;
    std::string bytes;
    // The start of the message; whatever follows is left open, as in the case of the path with
    // "..".
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"Meshes/Tri.mesh", R"({"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]})",
       "Meshes/Tri.mesh: triangles[2]: vertex 1 out of range (1 vertices)"},
      {"Meshes/Tri.mesh", R"({"vertices": [[0, 0, 0]], "triangles": [0, 0]})",
       "Meshes/Tri.mesh: triangles: expected a multiple of 3 entries, got 2"},
      {"Meshes/Tri.mesh", R"({"vertices": [[0, 0, 0]], "uv": [[0, 0], [1, 1]]})",
       "Meshes/Tri.mesh: uv: expected one entry per vertex (1), got 2"},
      {"Meshes/Tri.mesh", R"({"vertices": [[0, 0]]})", "Meshes/Tri.mesh: vertices[0]: expected 3 entries, got 2"},
      {"Meshes/Tri.mesh", R"({"verts": []})", "Meshes/Tri.mesh: verts: unknown key"},
      {"Mats/Ball.mat", R"({"color": [1, 1]})", "Mats/Ball.mat: color: expected an array of 3 or 4 numbers"},
      {"Mats/Ball.mat", R"({"textures": {"_MainTex": "Tex/None"}})",
       "Mats/Ball.mat: textures._MainTex: Tex/None.png: no such file"},
      {"Mats/Ball.mat", R"({"shade": "Lit"})", "Mats/Ball.mat: shade: unknown key"},
      {"Model.json", R"({"components": [{"type": "MeshRenderer", "sharedMaterial": "Mats/None"}]})",
       "Model.json: components[0].sharedMaterial: Mats/None.mat: no such file"},
      {"Model.json", R"({"components": [{"type": "MeshFilter", "mesh": 3}]})",
       "Model.json: components[0].mesh: expected a mesh path or null, got a number"},
      {"Model.json", R"({"components": [{"type": "MeshFilter", "mesh": "../Meshes/Tri"}]})",
       "Model.json: components[0].mesh: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    testing::ResourceRoot scratch;
    scratch.Write("Tex/Dot.png", SomePng());
    scratch.Write("Model.json", "{}");
    scratch.Write("Meshes/Tri.mesh", Triangle);
    scratch.Write("Mats/Ball.mat", "{}");
    // Written last, so that it replaces the good file of the same name and is the one cause of an
    // error.
    scratch.Write(c.file, c.bytes);
    Resources fresh(scratch.Path());
    // Stays empty if none of the loads throws, and the check below then fails.
    std::string message;
    try {
      // The plain template {} refers to nothing, so the material and the mesh have to be loaded by
      // name as well.
      fresh.LoadTemplate("Model");
      fresh.LoadMaterial("Mats/Ball");
      fresh.LoadMesh("Meshes/Tri");
    } catch (const ResourceError& error) {
      message = error.what();
    }
    EXPECT_EQ(message.rfind(c.expected, 0), 0u) << message;
  }
}

}  // namespace
}  // namespace pellora
