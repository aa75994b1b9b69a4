#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/json_fwd.h"
#include "platform/core/recent_items.h"
#include "platform/scene/engine_service.h"

namespace pellora {

class Engine;

// The stand-in for the app-event analytics SDK: activations and events become JSON lines,
// appended to analytics.jsonl in the data folder (kept in memory only when there is none).
// Initialising completes in the next frame, on the frame loop. The app installs it in the engine.
class AnalyticsSdk : public EngineService {
 public:
  static constexpr const char* FileName = "analytics.jsonl";

  explicit AnalyticsSdk(Engine& engine, std::string appId = {}) : engine_(engine), appId_(std::move(appId)) {}

  bool IsInitialized() const { return initialized_; }
  // Every call's callback runs when the initialisation completes.
  void Init(std::function<void()> onComplete);
  void ActivateApp();
  // `parameters` is a JSON object, or null for none.
  void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const Json& parameters);

  // The identifier with the analytics service comes from the SDK's configuration; it is never
  // written to a record or the log.
  const std::string& AppId() const { return appId_; }

  void Update() override;

  // Far more than a script's commands record between two looks.
  static constexpr std::size_t KeptLines = 1024;

  // The lines recorded since the last call that are still kept, for readers that poll.
  RecentItems<std::string>::Taken TakeNewLines() { return newLines_.TakeNew(); }

 private:
  void Record(Json record);

  Engine& engine_;
  std::string appId_;
  bool initialized_ = false;
  std::vector<std::function<void()>> pending_;
  RecentItems<std::string> newLines_{KeptLines};
  bool writeFailureLogged_ = false;
};

}  // namespace pellora
