#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/resources/template.h"

namespace pellora {

class ComponentRegistry;
class Resources;

// Finds a template that another one includes by its "template" key. Throws ResourceError.
using TemplateLookup = std::function<std::shared_ptr<const Template>(std::string_view path)>;

// Reads the bytes of the template at resource path `path` (messages name "<path>.json") and
// checks everything a build relies on. Touches no file: included templates come from `lookup`,
// and without one a template that includes another is refused; materials and meshes come from
// `resources`, and without it a field that names one is refused. Throws ResourceError, and only
// that, whatever the bytes.
std::shared_ptr<const Template> ParseTemplate(std::string_view path, std::string_view bytes,
                                              const ComponentRegistry& registry, const TemplateLookup& lookup = {},
                                              Resources* resources = nullptr);

}  // namespace pellora
