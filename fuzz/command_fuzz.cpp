// Any bytes as one automation line: a command or a CommandError, nothing else.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/host/automation_command.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    pellora::ParseCommand(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const pellora::CommandError&) {
  }
  return 0;
}
