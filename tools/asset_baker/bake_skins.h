#pragma once

#include <filesystem>

namespace pellora {

// The ball skins: "SkinTextures/SkinTexture_1" to "_6" (256 x 256 PNG; 1 and 2 in the common
// layout, 3 to 6 in the UV1 layout), the ball meshes "PlayerModels/CommonMesh" and
// "PlayerModels/UV1Mesh", the skin panel's round previews "SkinUIImages/Skin_1" to "_6", and
// "Materials/NeutralBall", the common-layout pattern of every ball but the player's.
// Throws std::runtime_error naming the file it could not write.
void BakeSkins(const std::filesystem::path& out);

}  // namespace pellora
