#include "level/level_manager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/board_look.h"
#include "level/game_manager.h"
#include "level/level_validator.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/resources/resource_error.h"
#include "platform/resources/resources.h"
#include "platform/resources/template.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "progress/player_data.h"

namespace pellora {

void LevelManager::Init() {
  // A step of 0.005 seconds makes 200 fixed steps a second.
  engine_.Time().SetFixedDeltaTime(0.005f);
  GameObject* cameraObject = engine_.FindWithTag("MainCamera");
  _camera = cameraObject ? cameraObject->GetComponent<Camera>() : nullptr;
}

void LevelManager::NextLevel() {
  OnLevelLoading.Raise();
  const int previous = levelId;
  levelId = PlayerData::GetInstance().CurLevel();
  if (levelId > PlayerData::LevelCount) levelId = engine_.GetRandom().Range(0, PlayerData::LevelCount) + 1;
  if (!ResetLevel(false)) {
    const int failed = levelId;
    levelId = previous;
    OnLevelLoadFailed.Raise(failed);
  }
}

int LevelManager::LoadPlayableNear(int broken) {
  OnLevelLoading.Raise();
  const int previous = levelId;
  std::vector<int> candidates;
  for (int level = broken + 1; level <= PlayerData::LevelCount; ++level) candidates.push_back(level);
  for (int level = std::min(broken, PlayerData::LevelCount + 1) - 1; level >= 1; --level) candidates.push_back(level);
  for (const int level : candidates) {
    levelId = level;
    if (ResetLevel(false)) return level;
  }
  levelId = previous;
  return 0;
}

void LevelManager::GenerateLevel(bool isHint) {
  OnLevelLoading.Raise();
  ResetLevel(isHint);
}

void LevelManager::RestartLevel() {
  OnLevelLoading.Raise();
  ResetLevel(curLevel ? curLevel->isHint : false);
}

bool LevelManager::ResetLevel(bool isHint, bool keepHistory) {
  // The new level is read and built before the old one goes, so a broken one leaves the board
  // as it was.
  std::shared_ptr<const Template> levelTemplate;
  try {
    levelTemplate = engine_.GetResources().LoadTemplate(LevelPathPrefix + std::to_string(levelId));
  } catch (const ResourceError& error) {
    engine_.GetLog().Write(std::string("Cannot load level ") + std::to_string(levelId) + ": " + error.what());
    return false;
  }

  // Checked before any of its components wakes, so a refused level has run none of its code.
  std::unique_ptr<GameObject> built = engine_.GetResources().Build(*levelTemplate);
  const std::vector<std::string> violations = ValidateLevelLayout(
      *built, LevelPathPrefix + std::to_string(levelId) + ".json", engine_.GetResources().Registry());
  if (!violations.empty()) {
    for (const std::string& violation : violations) {
      engine_.GetLog().Write("Cannot load level " + std::to_string(levelId) + ": " + violation);
    }
    return false;
  }
  GameObject& instance = engine_.Scenes().ActiveScene().AddRoot(std::move(built));
  Level* level = instance.GetComponent<Level>();

  if (curLevel) {
    GameObject& old = curLevel->gameObject();
    old.SetActive(false);
    engine_.Destroy(old);
  }
  tiles.reset();
  std::vector<Ref<Ball>> balls;
  for (Ball* ball : engine_.FindObjectsOfType<Ball>()) balls.emplace_back(ball);
  std::vector<Ref<Hole>> holes;
  for (Hole* hole : engine_.FindObjectsOfType<Hole>()) holes.emplace_back(hole);
  session_.Begin(std::move(balls), std::move(holes));
  // The hint is for the board as it is now: a fresh board has no moves behind it.
  if (!keepHistory) ResetLevelData();
  curLevel = level;
  curLevel->Init(isHint);
  // A hand left from a hinted level must not point on this board.
  if (!isHint) HideHint();
  ShowHint();

  for (const Ref<Ball>& ball : session_.Balls()) ball->Init(*this);

  float xNum = 0.0f;
  float zNum = 0.0f;
  const Vector3 center = GetTilesCenter(xNum, zNum);
  FrameCamera();
  if (GameObject* backdrop = engine_.Find("TilesBg")) backdrop->transform().SetPosition(center - Vector3{0, 1, 0});

  engine_.GetResources().UnloadUnusedAssets();
  OnLevelLoaded.Raise();
  return true;
}

void LevelManager::ResetLevelData() { session_.ClearHistory(); }

std::vector<Ref<Tile>> LevelManager::GetTiles() {
  // Tiles get their points once per load; later calls return a copy of the stored list.
  if (!tiles) {
    tiles.emplace();
    for (Tile* tile : engine_.FindObjectsOfType<Tile>()) tiles->emplace_back(tile);
    for (const Ref<Tile>& tile : *tiles) {
      tile->CreatePoints(1.0f);
      tile->ChangePoints();
    }
  }
  return *tiles;
}

// The board is framed into the free area rather than over the whole screen, since on a tall
// phone the whole screen's framing ran the board under the button row. Small boards are framed
// as if they were BoardMinExtent wide and tall, so level 1's three tiles do not fill a tablet.
void LevelManager::FrameCamera() {
  if (!_camera || !curLevel) return;
  constexpr float FramePadding = 0.5f;
  constexpr float BoardMinExtent = 3.5f;
  float xNum = 0.0f;
  float zNum = 0.0f;
  const Vector3 center = GetTilesCenter(xNum, zNum);
  const float width = std::max(xNum + 2.0f * FramePadding, BoardMinExtent);
  const float height = std::max(zNum + 1.0f + 2.0f * FramePadding, BoardMinExtent);
  const ScreenBox column = GameColumn(engine_.GetScreen());
  const GameManager* game = GameManager::Instance();
  ScreenBox area = column;
  if (game != nullptr && game->uiManager) area = game->uiManager->BoardFrameArea();
  if (area.Width() <= 0.0f || area.Height() <= 0.0f) area = column;
  const float pixelsPerUnit = std::min(area.Width() / width, area.Height() / height);
  const float dx = ((area.xMin + area.xMax) - (column.xMin + column.xMax)) * 0.5f / pixelsPerUnit;
  const float dz = ((area.yMin + area.yMax) - (column.yMin + column.yMax)) * 0.5f / pixelsPerUnit;
  _camera->transform().SetPosition(center + Vector3{-dx, 3.0f, -dz});
  _camera->orthographicSize = column.Height() * 0.5f / pixelsPerUnit;
}

Vector3 LevelManager::GetTilesCenter(float& xNum, float& zNum) {
  // The first tile replaces all four limits. Without tiles the centre comes out at 0 and the
  // extents far below zero, which FrameCamera raises to its minimum.
  float minX = 2147483648.0f;
  float minZ = 2147483648.0f;
  float maxX = -2147483648.0f;
  float maxZ = -2147483648.0f;
  for (const Ref<Tile>& tile : GetTiles()) {
    const Vector3 p = tile->transform().Position();
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minZ = std::min(minZ, p.z);
    maxZ = std::max(maxZ, p.z);
  }
  // xNum includes the outer halves of the edge tiles; zNum runs from centre to centre, so
  // FrameCamera adds the missing 1 itself.
  xNum = maxX - minX + 1.0f;
  zNum = maxZ - minZ;
  return {(minX + maxX) * 0.5f, 0.0f, (minZ + maxZ) * 0.5f};
}

void LevelManager::Update() {
  if (session_.NextHintDue()) ShowHint();
}

void LevelManager::ShowHint() {
  if (!curLevel || !curLevel->isHint) return;
  const std::vector<Direction>& solution = curLevel->hintDir;
  const std::vector<Direction> played = session_.Swipes();
  const bool followed = played.size() <= solution.size() && std::equal(played.begin(), played.end(), solution.begin());
  if (!followed) {
    curLevel->hintDirIndex = static_cast<int>(solution.size());
    HideHint();
    return;
  }
  curLevel->hintDirIndex = static_cast<int>(played.size());
  curLevel->ShowHint();
}

}  // namespace pellora

namespace pellora {

void LevelManager::HideHint() {
  GameManager* game = GameManager::Instance();
  if (game != nullptr && game->uiManager) game->uiManager->HideHintGesture();
}

void LevelManager::Undo() {
  if (session_.UndoCount() == 0) return;
  OnLevelLoading.Raise();
  BoardLook::BeforeUndo(engine_);
  // The reload showed the hint with the player ball at its start; it now stands a move earlier.
  if (session_.Undo()) ShowHint();
}

}  // namespace pellora
