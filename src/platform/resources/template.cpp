/*
 * Builds live objects from a template's flat node list in two passes. The first makes each object
 * with its pose and components and hangs it under its parent; the second sets the fields.
 */
#include "platform/resources/template.h"

#include "platform/scene/game_object.h"

namespace pellora {

std::unique_ptr<GameObject> Template::Build() const {
  std::vector<GameObject*> objects(nodes_.size(), nullptr);
  std::unique_ptr<GameObject> root;
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const TemplateNode& node = nodes_[i];
    auto object = std::make_unique<GameObject>(node.name);
    object->SetTag(node.tag);
    object->SetActive(node.active);
    Transform& transform = object->transform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalRotation(node.rotation);
    transform.SetLocalScale(node.scale);
    for (const ComponentSpec& spec : node.components) object->AddComponent(spec.create());
    // The raw pointer stays valid after the move below, as only ownership passes to the parent or
    // root.
    objects[i] = object.get();
    if (node.parent == TemplateNode::kNoParent) {
      root = std::move(object);
    } else {
      // A parent comes earlier in the list, so its entry is already filled.
      objects[node.parent]->AddChild(std::move(object));
    }
  }
  // Fields last, so that a reference may name any object or component of the tree.
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const std::vector<std::unique_ptr<Component>>& built = objects[i]->Components();
    for (std::size_t c = 0; c < nodes_[i].components.size(); ++c) {
      for (const FieldSetter& field : nodes_[i].components[c].fields) {
        // Targets are node indices in the numbering of the template that resolved them; base
        // carries the shift added when that template was copied into another. Setters run in list
        // order, so a later one for the same field wins.
        field.value->Apply(*built[c], BuildScope(objects, field.base, field.targets));
      }
    }
  }
  return root;
}

}  // namespace pellora
