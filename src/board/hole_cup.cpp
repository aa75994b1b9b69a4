/*
 * Builds the pit's mesh from radius and depth in OnCreated, adding a MeshFilter if needed; later
 * changes to either field don't reshape it.
 */
#include "board/hole_cup.h"

#include "platform/render/mesh_cup.h"
#include "platform/render/mesh_filter.h"
#include "platform/scene/game_object.h"

namespace pellora {

void HoleCup::OnCreated() {
  MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
  if (filter == nullptr) filter = &gameObject().AddComponent<MeshFilter>();
  filter->mesh = MakeCupMesh({radius, radius, depth, 0.05f, 24});
}

}  // namespace pellora
