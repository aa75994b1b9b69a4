#pragma once

namespace pellora {

class ComponentRegistry;

// MeshFilter (mesh: a mesh path) and MeshRenderer (sharedMaterial: a material path).
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace pellora
