// Any bytes as the settings file: read or refused, never a crash, and whatever is read is
// written back as bytes that read the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/settings_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string fault;
  const std::optional<pellora::SettingsMap> values = pellora::ParseSettings(bytes, &fault);
  if (!values) {
    if (fault.empty()) std::abort();
    return 0;
  }
  if (pellora::ParseSettings(pellora::FormatSettings(*values)) != values) std::abort();
  return 0;
}
