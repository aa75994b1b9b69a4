#pragma once

#include <cassert>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/json.h"
#include "platform/core/vector3.h"

namespace pellora {

// The double whose shortest decimal form is the float's, so 0.1f reads 0.1 and not
// 0.10000000149011612.
double JsonFloat(float value);
// [x, y, z]
Json JsonVector(Vector3 v);

// An object whose field names are known to differ, built in order without the search for an
// existing name that `operator[]` makes each time: a script watching a move asks for every
// ball's fields every few frames.
class JsonFields {
 public:
  explicit JsonFields(std::size_t count) { fields_.reserve(count); }

  JsonFields& Add(std::string_view name, Json value) {
    assert(fields_.count(std::string(name)) == 0);
    fields_.emplace_back(std::string(name), std::move(value));
    return *this;
  }
  Json Take() { return Json(std::move(fields_)); }

 private:
  Json::object_t fields_;
};

}  // namespace pellora
