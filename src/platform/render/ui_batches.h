#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/ui_view.h"

namespace pellora {

// A run of consecutive UI quads that one draw call can take: they share a clip window and
// use at most a few textures between them, each bound to its own unit. Colours, corner
// shapes and the text flag travel with each vertex, so they never split a run.
struct UiBatch {
  std::size_t first = 0;
  std::size_t count = 0;
  // The textures bound for this run, unit 0 first; a null one samples plain white.
  std::vector<std::shared_ptr<const Texture>> textures;
  std::optional<ScreenBox> clip;
};

// How many texture units one UI draw call samples from.
inline constexpr std::size_t UiTextureUnits = 2;

// Splits `quads` into the fewest runs, in drawing order, with at most `units` textures each.
std::vector<UiBatch> PlanUiBatches(const std::vector<UiQuad>& quads, std::size_t units = UiTextureUnits);

// The unit of `batch` that holds `texture`.
std::size_t UnitOf(const UiBatch& batch, const std::shared_ptr<const Texture>& texture);

}  // namespace pellora
