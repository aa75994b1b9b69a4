/*
 * Keeps the component types that templates may name, looked up by name or by C++ class, and the
 * makers that supply textures and meshes by path prefix. The name map owns each type, while the
 * class map only points into it. Registration mistakes throw std::logic_error, whereas a failed
 * lookup returns null.
 */
#include "platform/resources/component_registry.h"

#include <stdexcept>
#include <vector>

namespace pellora {

const FieldDecoder* ComponentType::FindField(std::string_view name) const {
  const auto found = fields_.find(name);
  return found == fields_.end() ? nullptr : found->second.get();
}

std::string ComponentType::FieldNames() const {
  std::vector<std::string_view> names;
  for (const auto& [name, decoder] : fields_) names.push_back(name);
  return JoinNames(names);
}

void ComponentType::AddField(std::string name, std::unique_ptr<FieldDecoder> decoder) {
  if (name == "type") throw std::logic_error(name_ + ": \"type\" names the component, not a field");
  if (!fields_.emplace(name, std::move(decoder)).second) {
    throw std::logic_error(name_ + ": field " + name + " registered twice");
  }
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  const auto found = types_.find(name);
  return found == types_.end() ? nullptr : found->second.get();
}

const ComponentType* ComponentRegistry::FindByType(const std::type_info& type) const {
  const auto found = byClass_.find(type);
  return found == byClass_.end() ? nullptr : found->second;
}

ComponentType& ComponentRegistry::Add(std::string name, const std::type_info& type, ComponentFactory factory) {
  // Checked before anything is stored, so a refused name leaves both maps as they were.
  if (types_.count(name) != 0) throw std::logic_error("component type " + name + " registered twice");
  auto added = std::make_unique<ComponentType>(name, factory);
  // Taken before the pointer is moved into the map. The object itself stays where it is on the
  // heap, so this reference and the class map's pointer remain valid.
  ComponentType& ref = *added;
  types_.emplace(std::move(name), std::move(added));
  // `emplace` keeps an existing entry, so a class registered under two names is reported by its
  // first.
  byClass_.emplace(type, &ref);
  return ref;
}

namespace {

template <typename Maker>
void SetMaker(std::vector<std::pair<std::string, Maker>>& makers, std::string prefix, Maker maker) {
  for (auto& [known, made] : makers) {
    if (known == prefix) {
      made = std::move(maker);
      return;
    }
  }
  makers.emplace_back(std::move(prefix), std::move(maker));
}

template <typename Maker>
const Maker* MakerFor(const std::vector<std::pair<std::string, Maker>>& makers, std::string_view path) {
  for (const auto& [prefix, maker] : makers) {
    // The first match wins, not the longest: "a/" added before "a/b/" also takes "a/b/c". The
    // returned pointer leads into the vector, so adding another prefix may invalidate it.
    if (path.substr(0, prefix.size()) == prefix) return &maker;
  }
  return nullptr;
}

}  // namespace

void ComponentRegistry::MakeTextures(std::string prefix, TextureMaker maker) {
  SetMaker(textureMakers_, std::move(prefix), std::move(maker));
}

void ComponentRegistry::MakeMeshes(std::string prefix, MeshMaker maker) {
  SetMaker(meshMakers_, std::move(prefix), std::move(maker));
}

const ComponentRegistry::TextureMaker* ComponentRegistry::TextureMakerFor(std::string_view path) const {
  return MakerFor(textureMakers_, path);
}

const ComponentRegistry::MeshMaker* ComponentRegistry::MeshMakerFor(std::string_view path) const {
  return MakerFor(meshMakers_, path);
}

}  // namespace pellora
