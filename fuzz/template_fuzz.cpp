// Any bytes as a level template: the parser refuses them with a ResourceError or accepts them,
// and nothing else escapes. Included templates, materials and meshes come from the shipped
// resources, read once and kept.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/resources/resource_error.h"
#include "platform/resources/resources.h"
#include "platform/resources/template_parser.h"
#include "scenes/component_types.h"

namespace {

pellora::Resources& ShippedResources() {
  static pellora::Resources* resources = [] {
    auto* made = new pellora::Resources(PELLORA_RESOURCE_DIR);
    pellora::RegisterGameComponents(made->Registry());
    return made;
  }();
  return *resources;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pellora::Resources& resources = ShippedResources();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const pellora::TemplateLookup lookup = [&resources](std::string_view path) { return resources.LoadTemplate(path); };
  try {
    pellora::ParseTemplate("Levels/Level_Fuzz", bytes, resources.Registry(), lookup, &resources);
  } catch (const pellora::ResourceError&) {
  }
  return 0;
}
