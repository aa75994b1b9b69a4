#include "bake_panels_in_place.h"

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "bake_compact_json.h"
#include "platform/core/json.h"
#include "platform/core/json_reader.h"
#include "platform/resources/component_registry.h"
#include "platform/resources/field_reader.h"
#include "platform/resources/resource_error.h"
#include "platform/resources/resources.h"
#include "scenes/component_types.h"

namespace pellora {

namespace {

constexpr std::string_view kPanelFolder = "UI/";
// Deeper than any include chain the loader accepts.
constexpr int kMaxIncludeDepth = 16;

using Templates = std::map<std::string, Json>;

Templates ReadTemplates(const std::filesystem::path& out) {
  Templates templates;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(out)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string path = std::filesystem::relative(entry.path(), out).replace_extension().generic_string();
    templates.emplace(path, ReadBakedJson(entry.path()));
  }
  return templates;
}

const std::string* IncludedPath(const Json& object) {
  const auto found = object.find("template");
  return found != object.end() && found->is_string() ? &found->get_ref<const std::string&>() : nullptr;
}

// The name the loader gives the object: its own, else its included root's.
std::string NameOf(const Json& object, const Templates& templates, int depth = 0) {
  if (!object.is_object()) return "";
  if (const auto name = object.find("name"); name != object.end() && name->is_string()) return name->get<std::string>();
  if (const std::string* path = IncludedPath(object); path != nullptr && depth < kMaxIncludeDepth) {
    if (const auto included = templates.find(*path); included != templates.end()) {
      return NameOf(included->second, templates, depth + 1);
    }
  }
  return "GameObject";
}

// Every string in `value` by the place a FieldReader names it at.
void StringsByPlace(Json& value, const std::string& place, std::map<std::string, Json*>& strings) {
  if (value.is_string()) strings[place] = &value;
  if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      StringsByPlace(value[i], place + '[' + std::to_string(i) + ']', strings);
    }
  }
  if (value.is_object()) {
    for (auto& [key, item] : value.items()) StringsByPlace(item, place + '.' + LocationKey(key), strings);
  }
}

// Makes every reference in `component`'s fields start at the object named `root` instead of
// the panel's root. The game's own field readers say which strings are references.
void ReRootReferences(Json& component, const std::string& root, const std::string& panel, Resources& resources) {
  const ComponentType* type = resources.Registry().Find(component.value("type", ""));
  if (type == nullptr) throw std::runtime_error(panel + ".json: unknown component type in " + component.dump());
  for (auto& [key, value] : component.items()) {
    if (key == "type") continue;
    const FieldDecoder* decoder = type->FindField(key);
    if (decoder == nullptr) throw std::runtime_error(panel + ".json: unknown field " + key + " of " + type->Name());
    FieldReader reader(panel + ".json", resources.Registry(), &resources);
    std::vector<ReferenceRequest> references;
    try {
      const FieldReader::Scope scope = reader.Key(key);
      decoder->Decode(value, reader);
      references = reader.TakeReferences();
    } catch (const ResourceError& error) {
      throw std::runtime_error(error.what());
    }
    std::map<std::string, Json*> strings;
    StringsByPlace(value, LocationKey(key), strings);
    for (const ReferenceRequest& reference : references) {
      const auto string = strings.find(reference.location);
      if (string == strings.end()) {
        throw std::runtime_error(panel + ".json: " + reference.location + ": a reference not written as a string");
      }
      *string->second = reference.path.empty() ? root : root + '/' + reference.path;
    }
  }
}

void ReRootPanel(Json& object, const std::string& root, const std::string& panel, Resources& resources) {
  if (const auto components = object.find("components"); components != object.end() && components->is_array()) {
    for (Json& component : *components) ReRootReferences(component, root, panel, resources);
  }
  if (const auto children = object.find("children"); children != object.end() && children->is_array()) {
    for (Json& child : *children) ReRootPanel(child, root, panel, resources);
  }
}

class PanelWriter {
 public:
  PanelWriter(const Templates& templates, Resources& resources) : templates_(templates), resources_(resources) {}

  // Puts in place of `object`'s children each panel that is included as it stands (no key but
  // the path) and that a path from the scene's root names alone; `place` is that path to
  // `object`, or none once a name on the way is shared. An included object's children are not
  // all written here, so what they share is unknown: nothing below it is touched.
  void WriteChildren(Json& object, const std::optional<std::string>& place) {
    if (IncludedPath(object) != nullptr) return;
    const auto children = object.find("children");
    if (children == object.end() || !children->is_array()) return;
    std::map<std::string, int> names;
    for (const Json& child : *children) ++names[NameOf(child, templates_)];
    for (Json& child : *children) {
      const std::string name = NameOf(child, templates_);
      std::optional<std::string> childPlace;
      if (place && names[name] == 1) childPlace = place->empty() ? name : *place + '/' + name;
      const std::string* path = IncludedPath(child);
      if (path != nullptr && path->starts_with(kPanelFolder) && child.size() == 1 && childPlace) {
        const auto panel = templates_.find(*path);
        if (panel == templates_.end()) throw std::runtime_error("no template " + *path + " to write in place");
        const std::string written = *path;
        child = panel->second;
        ReRootPanel(child, *childPlace, written, resources_);
        written_.insert(written);
        ++writes_;
      }
      WriteChildren(child, childPlace);
    }
  }

  // The panels written in place so far, and how many times.
  const std::set<std::string>& Written() const { return written_; }
  int Writes() const { return writes_; }

 private:
  const Templates& templates_;
  Resources& resources_;
  std::set<std::string> written_;
  int writes_ = 0;
};

// Whether any string in `value` is `path`: an include, or a field that loads the template.
bool Names(const Json& value, const std::string& path) {
  if (value.is_string()) return value.get_ref<const std::string&>() == path;
  if (value.is_array() || value.is_object()) {
    for (const Json& item : value) {
      if (Names(item, path)) return true;
    }
  }
  return false;
}

}  // namespace

void BakePanelsInPlace(const std::filesystem::path& out) {
  Resources resources(out);
  RegisterGameComponents(resources.Registry());
  Templates templates = ReadTemplates(out);
  const Templates original = templates;
  PanelWriter writer(original, resources);
  for (auto& [path, scene] : templates) {
    if (!path.starts_with("Scenes/")) continue;
    const int before = writer.Writes();
    writer.WriteChildren(scene, std::string());
    if (writer.Writes() != before) WriteCompactJson(out / (path + ".json"), scene);
  }
  for (const std::string& panel : writer.Written()) {
    bool named = false;
    for (const auto& [path, value] : templates) named = named || (path != panel && Names(value, panel));
    if (!named) std::filesystem::remove(out / (panel + ".json"));
  }
}

}  // namespace pellora
