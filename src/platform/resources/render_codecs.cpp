/*
 * Decodes template fields that hold a material or mesh path into shared pointers. Both codecs pass
 * their loader to DecodeResource, which handles null, wrong types and missing Resources in one
 * place before the loader runs.
 */
#include "platform/resources/render_codecs.h"

#include <string>

#include "platform/core/json.h"
#include "platform/resources/resources.h"

namespace pellora {
namespace {

template <typename T, typename Load>
void DecodeResource(const Json& in, FieldReader& reader, std::string_view kind, T& out, Load&& load) {
  // Cleared first, so a JSON null leaves the field empty without needing any Resources.
  out = nullptr;
  if (in.is_null()) return;
  if (!in.is_string()) reader.FailExpected("a " + std::string(kind) + " path or null", in);
  Resources* resources = reader.GetResources();
  if (resources == nullptr) reader.Fail("cannot load a " + std::string(kind) + " here: no resources are available");
  try {
    out = load(*resources, in.get<std::string>());
  } catch (const ResourceError& error) {
    // The loader knows only its own file; going through the reader ties its message to the
    // template field that named the resource.
    reader.Fail(error.what());
  }
}

}  // namespace

void Codec<std::shared_ptr<Material>>::Decode(const Json& in, FieldReader& reader, std::shared_ptr<Material>& out) {
  DecodeResource(in, reader, "material", out,
                 [](Resources& resources, const std::string& path) { return resources.LoadMaterial(path); });
}

void Codec<std::shared_ptr<const Mesh>>::Decode(const Json& in, FieldReader& reader, std::shared_ptr<const Mesh>& out) {
  DecodeResource(in, reader, "mesh", out,
                 [](Resources& resources, const std::string& path) { return resources.LoadMesh(path); });
}

}  // namespace pellora
