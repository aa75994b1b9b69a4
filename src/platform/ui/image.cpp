/*
 * Loads an image's texture on demand and keeps it for as long as the path stays the same.
 */
#include "platform/ui/image.h"

#include "platform/resources/resources.h"
#include "platform/scene/engine.h"

namespace pellora {

std::shared_ptr<const Texture> Image::Picture() {
  if (sprite.empty()) return nullptr;
  if (!picture_ || loaded_ != sprite) {
    picture_ = engine().GetResources().LoadTexture(sprite);
    // Recorded after the load, so a load that throws is tried again on the next call.
    loaded_ = sprite;
  }
  return picture_;
}

}  // namespace pellora
