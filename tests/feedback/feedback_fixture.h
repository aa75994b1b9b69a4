#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/audio/audio_player.h"
#include "platform/audio/silent_backend.h"
#include "platform/device/device.h"
#include "platform/device/stand_in_os_bridge.h"
#include "platform/scene/engine.h"

namespace pellora::testing {

inline std::string DescribeArg(const OsArg& arg) {
  return std::visit(
      [](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return value;
        } else if constexpr (std::is_same_v<T, std::vector<std::int64_t>>) {
          std::string text = "[";
          for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) text += ' ';
            text += std::to_string(value[i]);
          }
          return text + "]";
        } else if constexpr (std::is_same_v<T, bool>) {
          return value ? "true" : "false";
        } else {
          return std::to_string(value);
        }
      },
      arg);
}

// Each call that crossed the bridge as "method(arg, ...)", a long[] as "[a b]".
inline std::vector<std::string> DescribeCalls(const OsBridge& bridge) {
  std::vector<std::string> calls;
  for (const OsCall& call : bridge.Calls()) {
    std::string text = call.method + "(";
    for (std::size_t i = 0; i < call.args.size(); ++i) {
      if (i > 0) text += ", ";
      text += DescribeArg(call.args[i]);
    }
    calls.push_back(text + ")");
  }
  return calls;
}

// An app on the built resources (with the baked clips), whose clips and OS calls are kept
// for the test to read: a silent sound device and the stand-in OS.
class FeedbackFixture : public ::testing::Test {
 protected:
  FeedbackFixture() {
    auto silent = std::make_unique<SilentBackend>();
    sounds_ = silent.get();
    engine_.Audio().SetBackend(std::move(silent));
    auto bridge = std::make_unique<StandInOsBridge>();
    bridge_ = bridge.get();
    engine_.GetDevice().SetBridge(std::move(bridge));
  }

  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (const SilentBackend::Play& play : sounds_->Plays()) names.push_back(play.name);
    return names;
  }

  std::vector<std::string> OsCalls() const { return DescribeCalls(*bridge_); }

  Engine engine_{PELLORA_RESOURCE_DIR};
  SilentBackend* sounds_ = nullptr;
  StandInOsBridge* bridge_ = nullptr;
};

}  // namespace pellora::testing
