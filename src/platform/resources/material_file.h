#pragma once

#include <memory>
#include <string_view>

#include "platform/render/material.h"

namespace pellora {

class Resources;

// A material file is JSON: {"shader": "Lit", "color": [r, g, b] or [r, g, b, a],
// "textures": {"_MainTex": "SkinTextures/SkinTexture_1", ...}}, every key optional; textures
// are named by shader property and given by resource path.

// Reads the bytes of the material at resource path `path` ("<path>.mat" in messages),
// loading its textures from `resources`; throws ResourceError naming the file and field.
std::shared_ptr<Material> ParseMaterial(std::string_view path, std::string_view bytes, Resources& resources);

}  // namespace pellora
