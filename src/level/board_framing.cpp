/*
 * Compares, before each draw, everything the framing depends on with the values last used, and
 * moves the camera only on a difference.
 */
#include "level/board_framing.h"

#include "level/game_manager.h"
#include "platform/scene/engine.h"
#include "platform/sdk/ad_network.h"

namespace pellora {

void BoardFraming::OnStart() { beforeDraw_ = engine().BeforeDraw().Listen(this, &BoardFraming::BeforeDraw); }

void BoardFraming::BeforeDraw() {
  GameManager* game = GameManager::Instance();
  if (game == nullptr || !game->levelManager) return;
  LevelManager& levels = *game->levelManager;
  const Screen& screen = engine().GetScreen();
  const Framed now{screen.width, screen.height, screen.safeInsets, BannerShown(engine()), levels.curLevel.Get()};
  if (now == framed_) return;
  // Stored before the call, so an unchanged screen and level cost one comparison a frame.
  framed_ = now;
  levels.FrameCamera();
}

}  // namespace pellora
