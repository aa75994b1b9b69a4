#pragma once

#include "platform/prefs/text_item_settings.h"

namespace pellora {

// The page's window.localStorage. Every write reaches it before the call returns: the browser
// makes it durable on its own schedule, but a reload always reads what was written.
class LocalStorage final : public TextItems {
 public:
  Read Get(std::string_view name) override;
  std::optional<std::string> Set(std::string_view name, std::string_view text) override;
  std::optional<std::string> Copy(std::string_view from, std::string_view to) override;
};

}  // namespace pellora
