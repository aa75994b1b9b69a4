/*
 * Ties the component names and field keys written in templates to C++ types and members; the
 * Resources constructor calls this, so they are known before any template loads.
 */
#include "platform/resources/render_components.h"

#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/component_registry.h"
#include "platform/resources/render_codecs.h"

namespace pellora {

void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Register<MeshFilter>("MeshFilter").Field("mesh", &MeshFilter::mesh);
  registry.Register<MeshRenderer>("MeshRenderer").Field("sharedMaterial", &MeshRenderer::sharedMaterial);
}

}  // namespace pellora
