#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/json_reader.h"

namespace pellora {

class Component;
class ComponentRegistry;
class Resources;

// Whether a component is of the kind a reference asks for.
using ComponentProbe = bool (*)(const Component&);

// A reference to another object of the template, resolved once the whole template is read.
struct ReferenceRequest {
  // The Ref being decoded, until the field's references are numbered.
  const void* address = nullptr;
  // Its number within the field, in the order ReferenceWalk visits them.
  std::size_t slot = 0;
  // Names of objects from the template root down, joined by '/'; empty for the root itself.
  std::string path;
  // Where the reference was written, for messages.
  std::string location;
  // Null when any object will do.
  ComponentProbe probe = nullptr;
  // What the object must carry, for messages: "Tile component".
  std::string expected;
};

// Reads template values with the place being read in mind, so that every fault names the file
// and the field: `Levels/Level_3.json: children[2].components[0].paths[1].checkPoints: ...`.
class FieldReader {
 public:
  // Adds one step to the location while it lives.
  class Scope {
   public:
    Scope(FieldReader& reader, std::size_t length) : reader_(reader), length_(length) {}
    ~Scope() { reader_.location_.resize(length_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    FieldReader& reader_;
    std::size_t length_;
  };

  // Fields that name other resources (materials, meshes) load them from `resources`; without it
  // they are refused.
  FieldReader(std::string file, const ComponentRegistry& registry, Resources* resources = nullptr)
      : file_(std::move(file)), registry_(registry), resources_(resources) {}

  const ComponentRegistry& Registry() const { return registry_; }
  Resources* GetResources() const { return resources_; }

  [[nodiscard]] Scope Key(std::string_view key);
  [[nodiscard]] Scope Index(std::size_t index);

  // Throws ResourceError: "<file>: <location>: <what>".
  [[noreturn]] void Fail(std::string_view what) const { FailAt(location_, what); }
  [[noreturn]] void FailAt(std::string_view location, std::string_view what) const;
  // Fails with "expected <expected>, got <what the value is>".
  [[noreturn]] void FailExpected(std::string_view expected, const Json& got) const;

  // Notes a reference of the field being read; `address` is the Ref it is for.
  void RequestReference(const void* address, std::string path, ComponentProbe probe, std::string expected);
  // Once the field is read, gives the reference of the Ref at `address` its number, if it has one.
  void NumberReference(const void* address, std::size_t slot);
  // The references of the field just read.
  std::vector<ReferenceRequest> TakeReferences();

 private:
  std::string file_;
  const ComponentRegistry& registry_;
  Resources* resources_ = nullptr;
  std::string location_;
  std::vector<ReferenceRequest> references_;
  // Where the last numbered reference was: they are usually numbered in the order they were read.
  std::size_t numbered_ = 0;
};

// "an array", "a number", ...
std::string_view KindName(const Json& value);
// "a, b or c".
std::string JoinNames(const std::vector<std::string_view>& names);

}  // namespace pellora
