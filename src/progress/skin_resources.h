#pragma once

namespace pellora {

class ComponentRegistry;

// The skins' pictures and models that the game makes in code: the ball models' meshes
// ("PlayerModels/CommonMesh", "PlayerModels/UV1Mesh") and the skin panel's previews
// ("SkinUIImages/Skin_<id>").
void MakeSkinResources(ComponentRegistry& registry);

}  // namespace pellora
