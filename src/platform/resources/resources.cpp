/*
 * Loads each kind of resource through one pattern: look in the cache, then read or make the
 * resource, then store it under its path. A load that throws stores nothing, so a later call tries
 * again. Templates can include templates, so LoadTemplate calls itself through the lookup it gives
 * the parser, with loading_ tracking the chain. The caches share ownership with callers, and
 * UnloadUnusedAssets drops what only they still hold.
 */
#include "platform/resources/resources.h"

#include <algorithm>

#include "platform/physics/physics_components.h"
#include "platform/render/camera.h"
#include "platform/resources/audio_clip.h"
#include "platform/resources/component_registry.h"
#include "platform/resources/material_file.h"
#include "platform/resources/mesh_file.h"
#include "platform/resources/render_components.h"
#include "platform/resources/resource_path.h"
#include "platform/resources/template.h"
#include "platform/resources/template_parser.h"
#include "platform/resources/texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_components.h"

namespace pellora {
namespace {
// Templates read inside one another at once, which bounds the recursion: far more than any
// real template needs.
constexpr std::size_t kMaxIncludeDepth = 16;

// Looks up by string_view without building a string, which the transparent std::less<> of the maps
// allows. Null means not cached.
template <typename T, typename Map>
std::shared_ptr<const T> Cached(const Map& cache, std::string_view path) {
  const auto found = cache.find(path);
  return found == cache.end() ? nullptr : found->second;
}

// Drops what only the cache holds; true if anything went.
template <typename Map>
bool DropUnused(Map& cache) {
  // A use count of 1 is the cache's own pointer, so nobody outside holds the resource.
  return std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0;
}
}  // namespace

Resources::Resources(std::filesystem::path root)
    : root_(std::move(root)), registry_(std::make_unique<ComponentRegistry>()) {
  // Registering in the constructor makes the built-in component types known before the first
  // template is parsed; further types can be added through Registry().
  registry_->Register<Camera>("Camera").Field("orthographicSize", &Camera::orthographicSize);
  RegisterRenderComponents(*registry_);
  RegisterPhysicsComponents(*registry_);
  RegisterUiComponents(*registry_);
}

// Defined here because ComponentRegistry is only declared in the header, and unique_ptr needs the
// full type to delete it.
Resources::~Resources() = default;

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path) {
  if (auto cached = Cached<Template>(templates_, path)) return cached;
  CheckResourcePath(path);
  // A template enters the cache only once parsed, so a cycle shows up here: if a includes b and b
  // includes a, the message lists "a -> b -> a".
  if (std::find(loading_.begin(), loading_.end(), path) != loading_.end()) {
    std::string chain;
    for (const std::string& outer : loading_) chain += outer + " -> ";
    throw ResourceError(std::string(path) + ".json: includes itself (" + chain + std::string(path) + ")");
  }
  // The chain may hold 16 templates being read; a 17th is refused. Cached templates return earlier
  // and do not count.
  if (loading_.size() >= kMaxIncludeDepth) {
    throw ResourceError(std::string(path) + ".json: templates included more than " + std::to_string(kMaxIncludeDepth) +
                        " deep");
  }

  const std::string bytes = ReadResource(root_, path, ".json");
  // Pushed after the read, so a missing file leaves loading_ as it was; from here Unwind takes the
  // entry off again, also when parsing throws. Without that, a later load of the same path would
  // be refused as a cycle.
  loading_.emplace_back(path);
  struct Unwind {
    std::vector<std::string>& loading;
    ~Unwind() { loading.pop_back(); }
  } unwind{loading_};
  auto loaded = ParseTemplate(
      path, bytes, *registry_, [this](std::string_view nested) { return LoadTemplate(nested); }, this);
  templates_.emplace(std::string(path), loaded);
  return loaded;
}

std::unique_ptr<GameObject> Resources::Build(const Template& tmpl) const { return tmpl.Build(); }

GameObject& Resources::Instantiate(const Template& tmpl, Scene& scene) const { return scene.AddRoot(tmpl.Build()); }

std::shared_ptr<const Texture> Resources::LoadTexture(std::string_view path) {
  if (auto cached = Cached<Texture>(textures_, path)) return cached;
  // Needed here because a texture made in code never reaches ReadResource, which does its own
  // check.
  CheckResourcePath(path);
  // A registered maker takes precedence over a file. It receives this object, so it can load other
  // resources for its result.
  const ComponentRegistry::TextureMaker* maker = registry_->TextureMakerFor(path);
  auto loaded = std::make_shared<const Texture>(
      maker != nullptr ? (*maker)(path, *this)
                       : DecodePng(std::string(path) + ".png", ReadResource(root_, path, ".png")));
  textures_.emplace(std::string(path), loaded);
  return loaded;
}

std::shared_ptr<const AudioClip> Resources::LoadClip(std::string_view path) {
  if (auto cached = Cached<AudioClip>(clips_, path)) return cached;
  const std::string bytes = ReadResource(root_, path, ".wav");
  auto loaded = std::make_shared<const AudioClip>(DecodeWav(std::string(path) + ".wav", bytes));
  clips_.emplace(std::string(path), loaded);
  return loaded;
}

std::shared_ptr<Material> Resources::LoadMaterial(std::string_view path) {
  // Looks in the map directly because Cached returns a pointer to const, while materials are
  // shared as changeable objects.
  if (const auto found = materials_.find(path); found != materials_.end()) return found->second;
  const std::string bytes = ReadResource(root_, path, ".mat");
  auto loaded = ParseMaterial(path, bytes, *this);
  materials_.emplace(std::string(path), loaded);
  return loaded;
}

std::shared_ptr<const Mesh> Resources::LoadMesh(std::string_view path) {
  if (auto cached = Cached<Mesh>(meshes_, path)) return cached;
  CheckResourcePath(path);
  // As for textures, a maker replaces the file, and its mesh is cached under the same path.
  const ComponentRegistry::MeshMaker* maker = registry_->MeshMakerFor(path);
  auto loaded = std::make_shared<const Mesh>(
      maker != nullptr ? (*maker)(path, *this) : ParseMesh(path, ReadResource(root_, path, ".mesh"), *registry_));
  meshes_.emplace(std::string(path), loaded);
  return loaded;
}

void Resources::UnloadUnusedAssets() {
  // A template holds the templates it includes, so dropping one may free others.
  while (DropUnused(templates_)) {
  }
  // Templates hold materials and meshes, and materials hold textures.
  DropUnused(materials_);
  // Runs after the templates are gone, since a mesh held by a template's field would still count
  // as used.
  DropUnused(meshes_);
  DropUnused(textures_);
  DropUnused(clips_);
}

}  // namespace pellora
