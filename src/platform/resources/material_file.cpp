/*
 * Builds a material from a JSON object, going key by key in the document and decoding each value
 * straight into the new Material. Texture paths are loaded from Resources on the way, so the
 * textures are requested before the material is returned. The first fault throws and the
 * half-built material is dropped.
 */
#include "platform/resources/material_file.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "platform/resources/field_codec.h"
#include "platform/resources/json_document.h"
#include "platform/resources/resources.h"

namespace pellora {
namespace {

constexpr std::array<std::string_view, 3> kMaterialKeys = {"shader", "color", "textures"};

Color ReadColor(const Json& in, FieldReader& reader) {
  if (!in.is_array() || (in.size() != 3 && in.size() != 4)) reader.FailExpected("an array of 3 or 4 numbers", in);
  // Alpha stays 1 when only three numbers are given: [0.5, 0, 0] becomes (0.5, 0, 0, 1).
  std::array<float, 4> rgba = {1.0f, 1.0f, 1.0f, 1.0f};
  for (std::size_t i = 0; i < in.size(); ++i) {
    const FieldReader::Scope scope = reader.Index(i);
    Codec<float>::Decode(in[i], reader, rgba[i]);
  }
  return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

void ReadTextures(const Json& in, FieldReader& reader, Resources& resources, Material& material) {
  if (!in.is_object()) reader.FailExpected("an object of texture paths by shader property", in);
  for (const auto& item : in.items()) {
    const FieldReader::Scope scope = reader.Key(item.key());
    std::string path;
    Codec<std::string>::Decode(item.value(), reader, path);
    // Only the load is inside the try. Its error gets this material's file and the property's
    // place in front, while a decoding failure above already carries them and would show them
    // twice.
    try {
      material.SetTexture(item.key(), resources.LoadTexture(path));
    } catch (const ResourceError& error) {
      reader.Fail(error.what());
    }
  }
}

}  // namespace

std::shared_ptr<Material> ParseMaterial(std::string_view path, std::string_view bytes, Resources& resources) {
  FieldReader reader(std::string(path) + ".mat", resources.Registry());
  const Json document = ParseJsonDocument(bytes, reader);
  if (!document.is_object()) reader.FailExpected("an object", document);

  // A key that is left out keeps the value a new Material starts with.
  auto material = std::make_shared<Material>();
  for (const auto& item : document.items()) {
    const FieldReader::Scope scope = reader.Key(item.key());
    if (item.key() == "shader") {
      Codec<std::string>::Decode(item.value(), reader, material->shader);
    } else if (item.key() == "color") {
      material->color = ReadColor(item.value(), reader);
    } else if (item.key() == "textures") {
      ReadTextures(item.value(), reader, resources, *material);
    } else {
      // kMaterialKeys only feeds this message; the chain above decides what is accepted, so a new
      // key belongs in both.
      reader.Fail("unknown key (expected " +
                  JoinNames(std::vector<std::string_view>(kMaterialKeys.begin(), kMaterialKeys.end())) + ")");
    }
  }
  return material;
}

}  // namespace pellora
