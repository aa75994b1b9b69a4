#pragma once

#include "board/ball.h"
#include "platform/core/direction.h"
#include "platform/core/subscription.h"
#include "platform/core/vector3.h"
#include "platform/scene/component.h"
#include "progress/skin_data.h"

namespace pellora {

class GameManager;
class LevelManager;

// On the ball the player drives: turns a swipe on the screen, or a key, into a board
// direction, and dresses the ball in the selected skin.
class Player : public Component {
 public:
  static constexpr const char* SkinTexturePrefix = "SkinTextures/SkinTexture_";
  static constexpr const char* CommonModelPath = "PlayerModels/CommonModel";
  static constexpr const char* UV1ModelPath = "PlayerModels/UV1Model";

  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;

  // Gives the ball's visual, its first child, the mesh of the model `type` and puts texture `id`
  // on its shared material; every other object drawn with that material gets the mesh too.
  // A skin whose resources cannot be loaded leaves the ball as it was, with a line in the log.
  void ChangeSkin(int id, SkinData::ModelType type);

  Ball* mBall = nullptr;
  // Outlives every level: the game manager owns it for the whole scene.
  LevelManager* levelManager = nullptr;
  Vector3 startInputPos;
  Vector3 endVec;

 private:
  void ReadPointer(GameManager& gm);
  void ReadKeys(GameManager& gm);
  // A swipe the ball could not take: a soft sound and a shake of the ball.
  void Refuse();

  // The game manager outlives every level.
  Subscription skinSelected_;
  Subscription refused_;
};

}  // namespace pellora
