/*
 * Turns app events into single-line JSON records and runs initialisation callbacks from the frame
 * update. Both event calls hand their record to Record, which stamps the frame time, keeps the
 * line in memory, then tries the file. Events are recorded whether or not initialisation has
 * completed.
 */
#include "platform/sdk/analytics_sdk.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <string_view>

#include "platform/core/game_time.h"
#include "platform/core/json.h"
#include "platform/core/json_dump.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"

namespace pellora {
namespace {

bool AppendLine(const std::filesystem::path& file, std::string_view line) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool written = true;
  while (!line.empty()) {
    const ssize_t count = ::write(fd, line.data(), line.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      written = false;
      break;
    }
    // A write may take only part of the line: if 10 of 25 bytes go out, the next pass sends the
    // remaining 15.
    line.remove_prefix(static_cast<std::size_t>(count));
  }
  return ::close(fd) == 0 && written;
}

}  // namespace

void AnalyticsSdk::Init(std::function<void()> onComplete) { pending_.push_back(std::move(onComplete)); }

void AnalyticsSdk::Update() {
  if (pending_.empty()) return;
  initialized_ = true;
  // Emptying the list first lets a callback call Init again: the new entry waits for the next
  // Update instead of growing the vector being looped over.
  std::vector<std::function<void()>> done = std::move(pending_);
  pending_.clear();
  for (const auto& callback : done) {
    if (callback) callback();
  }
}

void AnalyticsSdk::ActivateApp() { Record({{"type", "activateApp"}}); }

void AnalyticsSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum, const Json& parameters) {
  Json record{{"type", "appEvent"}, {"name", name}};
  if (valueToSum) record["valueToSum"] = *valueToSum;
  if (parameters.is_object() && !parameters.empty()) record["parameters"] = parameters;
  Record(std::move(record));
}

void AnalyticsSdk::Record(Json record) {
  record["time"] = engine_.Time().FrameTime();
  const std::string line = DumpCompact(record);
  newLines_.Add(line);
  const std::filesystem::path& folder = engine_.GetDevice().DataFolder();
  if (folder.empty()) return;
  // Only the first failure is logged, but later records still try the file.
  if (!AppendLine(folder / FileName, line + '\n') && !writeFailureLogged_) {
    writeFailureLogged_ = true;
    engine_.GetLog().Write("Analytics: cannot write " + (folder / FileName).string());
  }
}

}  // namespace pellora
