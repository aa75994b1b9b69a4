#pragma once

#include <stdexcept>

namespace pellora {

// A resource that cannot be loaded: the message names the file and, for templates, the field.
class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace pellora
