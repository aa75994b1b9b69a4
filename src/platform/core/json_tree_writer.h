#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/json_writer.h"

namespace pellora {

// Builds the tree that the calls describe, fields in the order written.
class JsonTreeWriter final : public JsonWriter {
 public:
  void BeginObject() override;
  void EndObject() override;
  void BeginArray() override;
  void EndArray() override;
  void Key(std::string_view name) override;
  void Null() override;
  void Bool(bool value) override;
  void Integer(std::int64_t value) override;
  void Unsigned(std::uint64_t value) override;
  void Number(double value) override;
  void Float(float value) override;
  void String(std::string_view value) override;
  void Tree(const Json& value) override;
  void Clear() override;

  Json Take() { return std::move(root_); }

 private:
  // Where the value goes: the root, the end of the open array, or the open object's key.
  Json& Put(Json value);

  Json root_;
  // The arrays and objects open, outermost first.
  std::vector<Json*> open_;
  std::string key_;
};

}  // namespace pellora
