#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace pellora {

// The full-screen panels; each is the UI root's direct child of the same name.
enum class Panel : std::int32_t {
  MainPanel = 0,
  RestartPanel = 1,
  LevelFinishPanel = 2,
  StartPanel = 3,
  SkinPanel = 4,
  AdNotLodedPanel = 5,
};

inline constexpr std::array<Panel, 6> AllPanels = {Panel::MainPanel,  Panel::RestartPanel, Panel::LevelFinishPanel,
                                                   Panel::StartPanel, Panel::SkinPanel,    Panel::AdNotLodedPanel};

constexpr std::string_view PanelName(Panel panel) {
  switch (panel) {
    case Panel::MainPanel:
      return "MainPanel";
    case Panel::RestartPanel:
      return "RestartPanel";
    case Panel::LevelFinishPanel:
      return "LevelFinishPanel";
    case Panel::StartPanel:
      return "StartPanel";
    case Panel::SkinPanel:
      return "SkinPanel";
    case Panel::AdNotLodedPanel:
      return "AdNotLodedPanel";
  }
  return "";
}

}  // namespace pellora
