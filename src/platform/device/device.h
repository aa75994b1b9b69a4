#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/device/frame_source.h"
#include "platform/device/os_bridge.h"

namespace pellora {

// What the game reaches of the device it runs on: the OS object bridge, the screen's last
// frame, the local clock, the application's data folder and the player's motion preference.
// Owned by the engine; a host replaces the parts it has real ones for.
class Device {
 public:
  using LocalClock = std::function<std::int64_t()>;

  // The stand-in bridge, a blank screen, the system's local clock and no data folder.
  Device();
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  OsBridge& Bridge() { return *bridge_; }
  void SetBridge(std::unique_ptr<OsBridge> bridge) { bridge_ = std::move(bridge); }

  // Empty until the host names one.
  const std::filesystem::path& DataFolder() const { return dataFolder_; }
  void SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }

  // 100-nanosecond ticks since the start of year 1, local time (local_clock.h).
  std::int64_t LocalTicks() const { return clock_(); }
  void SetLocalClock(LocalClock clock) { clock_ = std::move(clock); }

  // Whether the player asked the system for less motion on screen; no by default. The web
  // host asks the browser each time, so a change there is seen at once.
  bool PrefersReducedMotion() const { return prefersReducedMotion_(); }
  void SetReducedMotionPreference(std::function<bool()> prefers) { prefersReducedMotion_ = std::move(prefers); }

  void SetFrameSource(std::unique_ptr<FrameSource> source) { frames_ = std::move(source); }
  // The screen as last shown, into a PNG file. Throws std::runtime_error naming the file.
  void CaptureScreenshot(const std::filesystem::path& file, const Screen& screen);

 private:
  std::unique_ptr<OsBridge> bridge_;
  std::unique_ptr<FrameSource> frames_;
  LocalClock clock_;
  std::function<bool()> prefersReducedMotion_ = [] { return false; };
  std::filesystem::path dataFolder_;
};

}  // namespace pellora
