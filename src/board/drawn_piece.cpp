/*
 * Builds a drawable child in one call. The parent owns the new object, while mesh and material
 * stay shared, so recolouring a material changes every piece that uses it.
 */
#include "board/drawn_piece.h"

#include <utility>

#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"

namespace pellora {

GameObject& AddDrawnPiece(GameObject& parent, const char* name, std::shared_ptr<const Mesh> mesh,
                          std::shared_ptr<Material> material) {
  GameObject& piece = parent.AddChild(std::make_unique<GameObject>(name));
  piece.AddComponent<MeshFilter>().mesh = std::move(mesh);
  piece.AddComponent<MeshRenderer>().sharedMaterial = std::move(material);
  return piece;
}

}  // namespace pellora
