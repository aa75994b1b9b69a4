#include "platform/sdk/analytics_sdk.h"

#include <fstream>

#include "platform/scene/engine.h"

namespace pellora {

void AnalyticsSdk::Init(std::function<void()> onComplete) { pending_.push_back(std::move(onComplete)); }

void AnalyticsSdk::Update() {
  if (pending_.empty()) return;
  initialized_ = true;
  std::vector<std::function<void()>> done = std::move(pending_);
  pending_.clear();
  for (const auto& callback : done) {
    if (callback) callback();
  }
}

void AnalyticsSdk::ActivateApp() { Record({{"type", "activateApp"}}); }

void AnalyticsSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                               const nlohmann::json& parameters) {
  nlohmann::json record{{"type", "appEvent"}, {"name", name}};
  if (valueToSum) record["valueToSum"] = *valueToSum;
  if (parameters.is_object() && !parameters.empty()) record["parameters"] = parameters;
  Record(std::move(record));
}

void AnalyticsSdk::Record(nlohmann::json record) {
  record["time"] = engine_.Time().FrameTime();
  const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  newLines_.push_back(line);
  const std::filesystem::path& folder = engine_.GetDevice().DataFolder();
  if (folder.empty()) return;
  std::ofstream out(folder / FileName, std::ios::app);
  out << line << '\n';
  out.flush();
  if (!out && !writeFailureLogged_) {
    writeFailureLogged_ = true;
    engine_.GetLog().Write("Analytics: cannot write " + (folder / FileName).string());
  }
}

std::vector<std::string> AnalyticsSdk::TakeNewLines() {
  std::vector<std::string> lines = std::move(newLines_);
  newLines_.clear();
  return lines;
}

}  // namespace pellora
