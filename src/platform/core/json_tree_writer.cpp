/*
 * Builds the tree in place: Put stores each value in the innermost open container, or as the root
 * when none is open. Begin pushes the address of the node just stored and End pops it, so the
 * calls must balance, and inside an object each value needs its Key first.
 */
#include "platform/core/json_tree_writer.h"

#include <utility>

#include "platform/core/shortest_double.h"

namespace pellora {

Json& JsonTreeWriter::Put(Json value) {
  if (open_.empty()) return root_ = std::move(value);
  Json& into = *open_.back();
  if (into.is_array()) {
    into.push_back(std::move(value));
    return into.back();
  }
  // Appended as written, as the text writer writes it.
  auto& fields = into.get_ref<Json::object_t&>();
  // No search for an equal key: a name written twice gives two fields.
  fields.emplace_back(std::move(key_), std::move(value));
  return fields.back().second;
}

// Growing a container may move its elements, but only the innermost open one grows, so the
// addresses held stay valid.
void JsonTreeWriter::BeginObject() { open_.push_back(&Put(Json::object())); }

void JsonTreeWriter::EndObject() { open_.pop_back(); }

void JsonTreeWriter::BeginArray() { open_.push_back(&Put(Json::array())); }

void JsonTreeWriter::EndArray() { open_.pop_back(); }

void JsonTreeWriter::Key(std::string_view name) { key_ = name; }

void JsonTreeWriter::Null() { Put(nullptr); }

void JsonTreeWriter::Bool(bool value) { Put(value); }

void JsonTreeWriter::Integer(std::int64_t value) { Put(value); }

void JsonTreeWriter::Unsigned(std::uint64_t value) { Put(value); }

void JsonTreeWriter::Number(double value) { Put(value); }

void JsonTreeWriter::Float(float value) { Put(ShortestDouble(value)); }

void JsonTreeWriter::String(std::string_view value) { Put(value); }

void JsonTreeWriter::Tree(const Json& value) { Put(value); }

void JsonTreeWriter::Clear() {
  root_ = Json();
  open_.clear();
  key_.clear();
}

}  // namespace pellora
