/*
 * Specializes the codec's enum table for two tweening enums, each as a constexpr array of text and
 * value pairs whose length is deduced from its entries. A specialization must be visible before
 * the first code that would instantiate it, so include this wherever a component field of either
 * type is registered.
 */
#pragma once

#include <array>

#include "platform/resources/codec_traits.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"

namespace pellora {

// The tweening library's loop modes and curves as templates write them, by name or number.
template <>
struct EnumTraits<LoopType> {
  static constexpr std::array values{EnumName{"Restart", LoopType::Restart}, EnumName{"Yoyo", LoopType::Yoyo},
                                     EnumName{"Incremental", LoopType::Incremental}};
};

// The strings are what template data has to match, so changing one breaks existing templates,
// while an enumerator can be renamed freely behind its string.
template <>
struct EnumTraits<Ease> {
  static constexpr std::array values{EnumName{"Linear", Ease::Linear},       EnumName{"InSine", Ease::InSine},
                                     EnumName{"OutSine", Ease::OutSine},     EnumName{"InOutSine", Ease::InOutSine},
                                     EnumName{"InQuad", Ease::InQuad},       EnumName{"OutQuad", Ease::OutQuad},
                                     EnumName{"InOutQuad", Ease::InOutQuad}, EnumName{"InCubic", Ease::InCubic},
                                     EnumName{"OutCubic", Ease::OutCubic},   EnumName{"InOutCubic", Ease::InOutCubic},
                                     EnumName{"InBack", Ease::InBack},       EnumName{"OutBack", Ease::OutBack},
                                     EnumName{"InOutBack", Ease::InOutBack}};
};

}  // namespace pellora
