#pragma once

#include <array>
#include <cstdint>

#include "platform/core/enum_names.h"

namespace pellora {

// The full-screen panels; each is the UI root's direct child named as its value is (NameOf).
enum class Panel : std::int32_t {
  MainPanel = 0,
  RestartPanel = 1,
  LevelFinishPanel = 2,
  StartPanel = 3,
  SkinPanel = 4,
  AdNotLodedPanel = 5,
};

template <>
struct EnumTraits<Panel> {
  static constexpr std::array values{EnumName{"MainPanel", Panel::MainPanel},
                                     EnumName{"RestartPanel", Panel::RestartPanel},
                                     EnumName{"LevelFinishPanel", Panel::LevelFinishPanel},
                                     EnumName{"StartPanel", Panel::StartPanel},
                                     EnumName{"SkinPanel", Panel::SkinPanel},
                                     EnumName{"AdNotLodedPanel", Panel::AdNotLodedPanel}};
};

inline constexpr auto AllPanels = AllValues<Panel>();

}  // namespace pellora
