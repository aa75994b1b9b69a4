#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/color.h"
#include "platform/resources/texture.h"

namespace pellora {

// How a mesh is drawn: a shader by name, a colour, and textures by shader property name
// ("_MainTex" is the main texture). Objects share a material, so changing it changes them all.
class Material {
 public:
  std::string shader = "Lit";
  Color color;

  void SetTexture(std::string_view property, std::shared_ptr<const Texture> texture) {
    textures_[std::string(property)] = std::move(texture);
  }
  std::shared_ptr<const Texture> GetTexture(std::string_view property) const {
    const auto found = textures_.find(property);
    return found == textures_.end() ? nullptr : found->second;
  }

 private:
  std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
};

}  // namespace pellora
