#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/json_writer.h"

namespace pellora {

// Writes a value as compact JSON text, byte for byte as the JSON type's own dump writes the same
// tree (no spaces, the shortest numbers that read back the same, broken UTF-8 replaced), without
// building the tree.
class JsonTextWriter final : public JsonWriter {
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
  // Keeps the text's memory for the next value.
  void Clear() override;

  const std::string& Text() const { return text_; }

 private:
  // The comma before a value that is not the first in its array or object.
  void Separate();
  void Quote(std::string_view value);

  std::string text_;
  bool first_ = true;
  bool afterKey_ = false;
  // The text of floats written lately: a state's positions mostly repeat from one dump to the
  // next, and each costs three conversions to write afresh.
  static constexpr int FloatSlotBits = 6;
  struct FloatText {
    std::uint32_t bits = 0;
    std::uint8_t size = 0;
    std::array<char, 32> text{};
  };
  std::array<FloatText, 1u << FloatSlotBits> floats_{};
};

}  // namespace pellora
