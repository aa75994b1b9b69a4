/*
 * Supplies the ball meshes and skin previews through functions registered with the resource
 * registry. A mesh depends on its layout alone, while a preview takes the skin's id from the end
 * of its path, looks the skin up in the catalogue and is painted from that skin's own texture.
 */
#include "progress/skin_resources.h"

#include <charconv>
#include <memory>
#include <string>

#include "platform/resources/component_registry.h"
#include "platform/resources/resources.h"
#include "progress/ball_mesh.h"
#include "progress/skin_data_manager.h"
#include "progress/skin_preview.h"

namespace pellora {
namespace {

SkinLayout LayoutOf(const SkinData& skin) {
  return skin.skinType == SkinData::ModelType::Common ? SkinLayout::Common : SkinLayout::UV1;
}

Texture MakePreview(std::string_view path, Resources& resources) {
  const std::string_view digits = path.substr(SkinPreviewPrefix.size());
  int id = 0;
  const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // from_chars stops at the first character that is no digit, so the end is checked too: "3x"
  // parses as 3 but is refused, as is an empty id.
  const std::shared_ptr<SkinData> skin =
      fault == std::errc() && end == digits.data() + digits.size() ? SkinDataManager::GetSkin(id) : nullptr;
  if (skin == nullptr) throw ResourceError(std::string(path) + ": no such skin to draw");
  return PaintSkinPreview(*resources.LoadTexture("SkinTextures/SkinTexture_" + std::to_string(id)), LayoutOf(*skin));
}

}  // namespace

void MakeSkinResources(ComponentRegistry& registry) {
  registry.MakeMeshes("PlayerModels/CommonMesh",
                      [](std::string_view, Resources&) { return MakeBallMesh(SkinLayout::Common); });
  registry.MakeMeshes("PlayerModels/UV1Mesh",
                      [](std::string_view, Resources&) { return MakeBallMesh(SkinLayout::UV1); });
  registry.MakeTextures(std::string(SkinPreviewPrefix), &MakePreview);
}

}  // namespace pellora
