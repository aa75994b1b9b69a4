/*
 * Groups UI quads into draw calls in one pass, growing the last run for as long as it can take the
 * next quad. Earlier runs are closed for good, so quads keep their drawing order. The unit of a
 * texture is its position in its run's list.
 */
#include "platform/render/ui_batches.h"

#include <algorithm>

namespace pellora {
namespace {

bool SameClip(const std::optional<ScreenBox>& a, const std::optional<ScreenBox>& b) {
  if (!a || !b) return !a && !b;
  return a->xMin == b->xMin && a->yMin == b->yMin && a->xMax == b->xMax && a->yMax == b->yMax;
}

bool Holds(const UiBatch& batch, const std::shared_ptr<const Texture>& texture) {
  return std::find(batch.textures.begin(), batch.textures.end(), texture) != batch.textures.end();
}

}  // namespace

std::vector<UiBatch> PlanUiBatches(const std::vector<UiQuad>& quads, std::size_t units) {
  std::vector<UiBatch> batches;
  for (std::size_t i = 0; i < quads.size(); ++i) {
    const UiQuad& quad = quads[i];
    // With two units, textures A, B, A, C give the runs A B A and C.
    const bool fits = !batches.empty() && SameClip(batches.back().clip, quad.clip) &&
                      (Holds(batches.back(), quad.texture) || batches.back().textures.size() < units);
    if (!fits) batches.push_back({i, 0, {}, quad.clip});
    UiBatch& batch = batches.back();
    if (!Holds(batch, quad.texture)) batch.textures.push_back(quad.texture);
    ++batch.count;
  }
  return batches;
}

std::size_t UnitOf(const UiBatch& batch, const std::shared_ptr<const Texture>& texture) {
  // A texture the batch does not hold gives `textures.size()`, one past its last unit.
  return static_cast<std::size_t>(std::find(batch.textures.begin(), batch.textures.end(), texture) -
                                  batch.textures.begin());
}

}  // namespace pellora
