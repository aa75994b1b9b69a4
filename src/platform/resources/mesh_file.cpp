/*
 * Reads meshes from JSON and writes them back in the same form. Reading goes from unknown keys to
 * decoding to checks across lists, because the normals, texture coordinates and triangles can only
 * be judged once the vertex count is known. Any fault throws through the reader with the file and
 * place, so a returned mesh has passed all the checks.
 */
#include "platform/resources/mesh_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "platform/core/json.h"
#include "platform/resources/field_codec.h"
#include "platform/resources/json_document.h"

namespace pellora {
namespace {

constexpr std::array<std::string_view, 4> kMeshKeys = {"vertices", "normals", "uv", "triangles"};

template <typename T>
void ReadKey(const Json& document, std::string_view key, FieldReader& reader, T& out) {
  const auto found = document.find(key);
  // A missing key is no fault: the list stays empty, as the caller made it.
  if (found == document.end()) return;
  const FieldReader::Scope scope = reader.Key(key);
  Codec<T>::Decode(*found, reader, out);
}

void CheckPerVertex(std::size_t count, std::size_t vertices, std::string_view key, FieldReader& reader) {
  // Zero entries means the list was left out or empty, which is allowed. Otherwise the counts must
  // match: 4 vertices with 3 normals fails.
  if (count == 0 || count == vertices) return;
  // ReadKey's scope has already ended, so the key is added again for the message.
  const FieldReader::Scope scope = reader.Key(key);
  reader.Fail("expected one entry per vertex (" + std::to_string(vertices) + "), got " + std::to_string(count));
}

void AppendFloat(std::string& out, float value) {
  std::array<char, 32> buffer{};
  // Without a precision, to_chars writes the shortest text that reads back as the same float, and
  // ignores the locale. It adds no terminating zero, so the end comes from the returned pointer.
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), written.ptr);
}

template <typename List, typename Write>
void AppendList(std::string& out, std::string_view key, const List& list, Write&& write) {
  out.append("  \"").append(key).append("\": [");
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += ", ";
    write(list[i]);
  }
  out += ']';
}

}  // namespace

Mesh ParseMesh(std::string_view path, std::string_view bytes, const ComponentRegistry& registry) {
  FieldReader reader(std::string(path) + ".mesh", registry);
  const Json document = ParseJsonDocument(bytes, reader);
  if (!document.is_object()) reader.FailExpected("an object", document);
  // Unknown keys are refused before anything is decoded; otherwise a misspelt "normals" would pass
  // as a mesh without any.
  for (const auto& item : document.items()) {
    if (std::find(kMeshKeys.begin(), kMeshKeys.end(), item.key()) != kMeshKeys.end()) continue;
    const FieldReader::Scope scope = reader.Key(item.key());
    reader.Fail("unknown key (expected " +
                JoinNames(std::vector<std::string_view>(kMeshKeys.begin(), kMeshKeys.end())) + ")");
  }

  Mesh mesh;
  // Pairs are decoded as arrays so that the codec insists on exactly two numbers each, and are
  // copied into the mesh once their count is checked.
  std::vector<std::array<float, 2>> uv;
  ReadKey(document, "vertices", reader, mesh.vertices);
  ReadKey(document, "normals", reader, mesh.normals);
  ReadKey(document, "uv", reader, uv);
  ReadKey(document, "triangles", reader, mesh.triangles);

  CheckPerVertex(mesh.normals.size(), mesh.vertices.size(), "normals", reader);
  CheckPerVertex(uv.size(), mesh.vertices.size(), "uv", reader);
  for (const auto& [u, v] : uv) mesh.uv.push_back({u, v});

  // This scope lasts to the end of the function, so the entry scope below extends it to a place
  // such as triangles[5].
  const FieldReader::Scope scope = reader.Key("triangles");
  if (mesh.triangles.size() % 3 != 0) {
    reader.Fail("expected a multiple of 3 entries, got " + std::to_string(mesh.triangles.size()));
  }
  for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
    const int index = mesh.triangles[i];
    // With 4 vertices, indices 0 to 3 pass, while 4 and -1 fail. The sign is tested before the
    // cast to an unsigned type.
    if (index >= 0 && static_cast<std::size_t>(index) < mesh.vertices.size()) continue;
    const FieldReader::Scope entry = reader.Index(i);
    reader.Fail("vertex " + std::to_string(index) + " out of range (" + std::to_string(mesh.vertices.size()) +
                " vertices)");
  }
  return mesh;
}

// All four keys are written even when their lists are empty; ParseMesh reads an empty list like a
// missing key. The commas between keys are added here, those between entries in AppendList.
std::string WriteMesh(const Mesh& mesh) {
  std::string out = "{\n";
  const auto vector = [&out](const Vector3& v) {
    out += '[';
    AppendFloat(out, v.x);
    out += ", ";
    AppendFloat(out, v.y);
    out += ", ";
    AppendFloat(out, v.z);
    out += ']';
  };
  AppendList(out, "vertices", mesh.vertices, vector);
  out += ",\n";
  AppendList(out, "normals", mesh.normals, vector);
  out += ",\n";
  AppendList(out, "uv", mesh.uv, [&out](const TexCoord& t) {
    out += '[';
    AppendFloat(out, t.u);
    out += ", ";
    AppendFloat(out, t.v);
    out += ']';
  });
  out += ",\n";
  AppendList(out, "triangles", mesh.triangles, [&out](int index) { out += std::to_string(index); });
  out += "\n}\n";
  return out;
}

}  // namespace pellora
