#pragma once

#include <cstdint>

namespace pellora {

struct SkinData {
  enum class ModelType : std::int32_t { Common = 0, UV1 = 1 };
};

}  // namespace pellora
