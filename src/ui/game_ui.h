#pragma once

namespace pellora {

class UIManager;

// The game manager's UI manager, or null without either.
UIManager* GameUi();

}  // namespace pellora
