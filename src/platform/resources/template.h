#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"
#include "platform/resources/field_setter.h"

namespace pellora {

class Component;
class ComponentType;
class GameObject;

using ComponentFactory = std::unique_ptr<Component> (*)();

// One component of a template object: how to make it and its fields, ready to set.
struct ComponentSpec {
  // Who the component is, while templates are read and merged.
  const ComponentType* type = nullptr;
  ComponentFactory create = nullptr;
  std::vector<FieldSetter> fields;
};

// One object of a template, with the pose relative to its parent.
struct TemplateNode {
  static constexpr std::size_t kNoParent = std::numeric_limits<std::size_t>::max();

  std::string name = "GameObject";
  std::string tag = "Untagged";
  bool active = true;
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::One();
  // Earlier in the list than the node itself; kNoParent for the root, the first node.
  std::size_t parent = kNoParent;
  std::vector<ComponentSpec> components;
};

// What building a template makes, which the template loader bounds: includes multiply it far
// past the size of any file.
struct TemplateSize {
  // Objects, components and the values of their fields.
  std::size_t parts = 0;
  // Names, tags and the text in fields.
  std::size_t textBytes = 0;
};

// A template read and checked: its objects in tree order, parents first, with every template
// it includes copied in. Building it cannot fail.
class Template {
 public:
  Template(std::string path, std::vector<TemplateNode> nodes, std::vector<std::shared_ptr<const Template>> includes,
           TemplateSize size)
      : path_(std::move(path)), nodes_(std::move(nodes)), includes_(std::move(includes)), size_(size) {}

  const std::string& Path() const { return path_; }
  const std::vector<TemplateNode>& Nodes() const { return nodes_; }
  const TemplateSize& Size() const { return size_; }

  // A detached tree of new objects with their fields set; no component hook has run.
  std::unique_ptr<GameObject> Build() const;

 private:
  std::string path_;
  std::vector<TemplateNode> nodes_;
  // Kept so that the templates a loaded template uses stay loaded with it.
  std::vector<std::shared_ptr<const Template>> includes_;
  TemplateSize size_;
};

}  // namespace pellora
