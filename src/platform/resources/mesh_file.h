#pragma once

#include <string>
#include <string_view>

#include "platform/render/mesh.h"

namespace pellora {

class ComponentRegistry;

// A mesh file is JSON: {"vertices": [[x, y, z], ...], "normals": [[x, y, z], ...],
// "uv": [[u, v], ...], "triangles": [a, b, c, ...]}. Normals and uv may be left out; when given,
// they hold one entry per vertex. The messages of the template loader name the file and field.

// Reads the bytes of the mesh at resource path `path` ("<path>.mesh" in messages); throws
// ResourceError.
Mesh ParseMesh(std::string_view path, std::string_view bytes, const ComponentRegistry& registry);

// The text of a mesh file that ParseMesh reads back as `mesh`.
std::string WriteMesh(const Mesh& mesh);

}  // namespace pellora
