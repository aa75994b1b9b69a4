#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/resource_error.h"

namespace pellora {

class ComponentRegistry;
class GameObject;
class Scene;
class Material;
class Template;
struct AudioClip;
struct Mesh;
struct Texture;

// Loads resources by path below one root folder. A path is a relative name of letters, digits,
// '_' and '/' only, so nothing outside the root can be named: templates are "<path>.json",
// textures "<path>.png", clips "<path>.wav", materials "<path>.mat", meshes
// "<path>.mesh". Each is read once and kept until unused. Textures and meshes the game makes in
// code (ComponentRegistry::MakeTextures, MakeMeshes) are made instead of read.
class Resources {
 public:
  explicit Resources(std::filesystem::path root);
  ~Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  // Templates name component types registered here (component_registry.h).
  ComponentRegistry& Registry() { return *registry_; }

  // Throws ResourceError. A template is parsed and checked once and kept until unused.
  std::shared_ptr<const Template> LoadTemplate(std::string_view path);
  // A detached copy of the template's objects, components created but not yet woken.
  std::unique_ptr<GameObject> Build(const Template& tmpl) const;
  // Builds the template as a new root of `scene` at the template's own pose, and wakes it.
  GameObject& Instantiate(const Template& tmpl, Scene& scene) const;

  // Throw ResourceError.
  std::shared_ptr<const Texture> LoadTexture(std::string_view path);
  std::shared_ptr<const AudioClip> LoadClip(std::string_view path);
  // The same path gives the same material while anyone holds it, so a change to it shows on
  // every renderer that draws with it.
  std::shared_ptr<Material> LoadMaterial(std::string_view path);
  std::shared_ptr<const Mesh> LoadMesh(std::string_view path);

  // Forgets every loaded resource that nobody holds any more.
  void UnloadUnusedAssets();

 private:
  template <typename T>
  using Cache = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

  std::filesystem::path root_;
  std::unique_ptr<ComponentRegistry> registry_;
  Cache<Template> templates_;
  Cache<Texture> textures_;
  Cache<AudioClip> clips_;
  std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
  Cache<Mesh> meshes_;
  // The templates being read, outermost first, to refuse a template that includes itself.
  std::vector<std::string> loading_;
};

}  // namespace pellora
