#pragma once

#include <cstdint>

namespace pellora {

// One skin of the catalogue. The catalogue hands the same entry to every caller, so an unlock
// shows through every list taken earlier.
struct SkinData {
  enum class ModelType : std::int32_t { Common = 0, UV1 = 1 };

  int id = 0;
  bool hasUnlocked = false;
  ModelType skinType = ModelType::Common;
};

}  // namespace pellora
