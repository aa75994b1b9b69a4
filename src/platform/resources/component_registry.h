#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/resources/field_codec.h"
#include "platform/resources/field_setter.h"
#include "platform/resources/template.h"
#include "platform/resources/texture.h"
#include "platform/scene/component.h"

namespace pellora {

// Reads one template field of a component type into a setter for every build.
class FieldDecoder {
 public:
  virtual ~FieldDecoder() = default;
  virtual FieldSetter Decode(const Json& in, FieldReader& reader) const = 0;
};

// A component type that templates may name, and the fields they may set on it.
class ComponentType {
 public:
  ComponentType(std::string name, ComponentFactory factory) : name_(std::move(name)), factory_(factory) {}

  const std::string& Name() const { return name_; }
  ComponentFactory Factory() const { return factory_; }
  // Null for a field the type does not have.
  const FieldDecoder* FindField(std::string_view name) const;
  // "a, b or c", for messages.
  std::string FieldNames() const;

  // Throws std::logic_error when the name is taken or reserved.
  void AddField(std::string name, std::unique_ptr<FieldDecoder> decoder);

 private:
  std::string name_;
  ComponentFactory factory_;
  std::map<std::string, std::unique_ptr<FieldDecoder>, std::less<>> fields_;
};

// The value of the member `member` of component type C.
template <typename C, typename T, typename Owner>
class MemberValue final : public FieldValue {
 public:
  explicit MemberValue(T Owner::*member) : member_(member) {}

  void Apply(Component& component, const BuildScope& scope) const override {
    T& field = static_cast<C&>(component).*member_;
    field = value;
    if constexpr (ReferenceWalk<T>::kAny) {
      std::size_t slot = 0;
      auto resolve = [&](auto& ref) { ResolveReference(ref, scope.Target(slot++)); };
      ReferenceWalk<T>::Each(field, resolve);
    }
  }

  T value{};

 private:
  T Owner::*member_;
};

// Refuses a decoded value the component could not work with: null when the value will do, else
// what is wrong with it ("must be above 0").
template <typename T>
using FieldCheck = const char* (*)(const T& value);

template <typename C, typename T, typename Owner>
class MemberDecoder final : public FieldDecoder {
 public:
  MemberDecoder(T Owner::*member, FieldCheck<T> check) : member_(member), check_(check) {}

  FieldSetter Decode(const Json& in, FieldReader& reader) const override {
    auto decoded = std::make_shared<MemberValue<C, T, Owner>>(member_);
    Codec<T>::Decode(in, reader, decoded->value);
    if (check_ != nullptr) {
      if (const char* fault = check_(decoded->value)) reader.Fail(fault);
    }
    FieldSetter setter;
    if constexpr (ReferenceWalk<T>::kAny) {
      std::size_t slots = 0;
      auto number = [&](auto& ref) { reader.NumberReference(&ref, slots++); };
      ReferenceWalk<T>::Each(decoded->value, number);
      setter.targets.assign(slots, BuildScope::kNoTarget);
    }
    setter.value = std::move(decoded);
    return setter;
  }

 private:
  T Owner::*member_;
  FieldCheck<T> check_;
};

// A property set through its setter, for fields whose change must have an effect.
template <typename C, typename T>
class SetterValue final : public FieldValue {
 public:
  explicit SetterValue(void (C::*setter)(T)) : setter_(setter) {}

  void Apply(Component& component, const BuildScope&) const override { (static_cast<C&>(component).*setter_)(value); }

  T value{};

 private:
  void (C::*setter_)(T);
};

template <typename C, typename T>
class SetterDecoder final : public FieldDecoder {
 public:
  explicit SetterDecoder(void (C::*setter)(T)) : setter_(setter) {}

  FieldSetter Decode(const Json& in, FieldReader& reader) const override {
    static_assert(!ReferenceWalk<T>::kAny, "references are set as fields, not properties");
    auto decoded = std::make_shared<SetterValue<C, T>>(setter_);
    Codec<T>::Decode(in, reader, decoded->value);
    FieldSetter setter;
    setter.value = std::move(decoded);
    return setter;
  }

 private:
  void (C::*setter_)(T);
};

// Adds fields to a type just registered:
//   registry.Register<Tile>("Tile").Field("paths", &Tile::paths);
template <typename C>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

  // The field's type needs a codec (field_codec.h; enums and records through codec_traits.h).
  // A template whose value `check` refuses is refused with the check's reason.
  template <typename T, typename Owner>
  ComponentTypeBuilder& Field(std::string name, T Owner::*member, std::type_identity_t<FieldCheck<T>> check = nullptr) {
    static_assert(std::is_base_of_v<Owner, C>);
    type_.AddField(std::move(name), std::make_unique<MemberDecoder<C, T, Owner>>(member, check));
    return *this;
  }

  // A property written through its setter: `SetConstraints(RigidbodyConstraints)`.
  template <typename T>
  ComponentTypeBuilder& Property(std::string name, void (C::*setter)(T)) {
    type_.AddField(std::move(name), std::make_unique<SetterDecoder<C, T>>(setter));
    return *this;
  }

 private:
  ComponentType& type_;
};

template <typename C>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<C>();
}

class Resources;

// The component types templates may name. Game code registers its own at start-up; the
// resources register the platform's.
class ComponentRegistry {
 public:
  // Throws std::logic_error when the name is taken.
  template <typename C>
  ComponentTypeBuilder<C> Register(std::string name) {
    static_assert(std::is_base_of_v<Component, C> && std::is_default_constructible_v<C>);
    return ComponentTypeBuilder<C>(Add(std::move(name), typeid(C), &MakeComponent<C>));
  }

  const ComponentType* Find(std::string_view name) const;
  // The first type registered for the class, for messages; null if none.
  const ComponentType* FindByType(const std::type_info& type) const;

  // Pictures and meshes the game makes in code rather than ships: the resources ask these, by
  // the start of the path, before they read a file. A maker may throw ResourceError. Another
  // maker for the same prefix replaces it.
  using TextureMaker = std::function<Texture(std::string_view path, Resources& resources)>;
  using MeshMaker = std::function<Mesh(std::string_view path, Resources& resources)>;
  void MakeTextures(std::string prefix, TextureMaker maker);
  void MakeMeshes(std::string prefix, MeshMaker maker);
  // Null when the path is read from a file.
  const TextureMaker* TextureMakerFor(std::string_view path) const;
  const MeshMaker* MeshMakerFor(std::string_view path) const;

 private:
  template <typename Maker>
  using Makers = std::vector<std::pair<std::string, Maker>>;

  ComponentType& Add(std::string name, const std::type_info& type, ComponentFactory factory);

  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types_;
  std::map<std::type_index, const ComponentType*> byClass_;
  Makers<TextureMaker> textureMakers_;
  Makers<MeshMaker> meshMakers_;
};

}  // namespace pellora
