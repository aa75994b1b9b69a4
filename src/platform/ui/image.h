#pragma once

#include <memory>
#include <string>

#include "platform/ui/graphic.h"

namespace pellora {

struct Texture;

// A picture by resource path, tinted by its colour; no picture draws a plain rectangle. Its
// corners may be rounded and its edge faded out (a soft shadow), both in its own units.
class Image : public Graphic {
 public:
  // The picture for the current `sprite`, loaded on first use; null without one. Throws
  // ResourceError for a missing file or a bad path.
  std::shared_ptr<const Texture> Picture();

  std::string sprite;
  float cornerRadius = 0.0f;
  float softness = 0.0f;

 private:
  std::string loaded_;
  std::shared_ptr<const Texture> picture_;
};

}  // namespace pellora
