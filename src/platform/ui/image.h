#pragma once

#include <memory>
#include <string>

#include "platform/ui/graphic.h"

namespace pellora {

struct Texture;

// A picture by resource path, tinted by its colour; no picture draws a plain rectangle.
class Image : public Graphic {
 public:
  // The picture for the current `sprite`, loaded on first use; null without one. Throws
  // ResourceError for a missing file or a bad path.
  std::shared_ptr<const Texture> Picture();

  std::string sprite;

 private:
  std::string loaded_;
  std::shared_ptr<const Texture> picture_;
};

}  // namespace pellora
