#include "scenes/state_dump.h"

#include <string>

#include "ads/ad_state_dump.h"
#include "board/ball.h"
#include "board/hole.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "level/player.h"
#include "platform/audio/audio_player.h"
#include "platform/core/json.h"
#include "platform/device/device.h"
#include "platform/device/os_call_json.h"
#include "platform/host/automation_json.h"
#include "platform/scene/game_object.h"
#include "platform/scene/engine.h"
#include "progress/player_data.h"
#include "progress/skin_data_manager.h"
#include "ui/ui_state.h"

namespace pellora {
namespace {

Json Balls(const LevelManager& levels) {
  Json balls = Json::array();
  for (const Ref<Ball>& ball : levels.Session().Balls()) {
    if (!ball) continue;
    balls.push_back(JsonFields(7)
                        .Add("name", ball->gameObject().Name())
                        .Add("mState", NameOf(ball->State()))
                        .Add("position", JsonVector(ball->transform().Position()))
                        .Add("moveDir", NameOf(ball->moveDir))
                        .Add("hasIntoHole", ball->data.hasIntoHole)
                        .Add("isCurrent", levels.Session().CurBall() == ball.Get())
                        .Add("isPlayer", ball->gameObject().GetComponent<Player>() != nullptr)
                        .Take());
  }
  return balls;
}

Json Holes(const LevelManager& levels) {
  Json holes = Json::array();
  for (const Ref<Hole>& hole : levels.Session().Holes()) {
    if (!hole) continue;
    holes.push_back(JsonFields(3)
                        .Add("name", hole->gameObject().Name())
                        .Add("position", JsonVector(hole->transform().Position()))
                        .Add("hasBall", hole->HasBall())
                        .Take());
  }
  return holes;
}

Json LevelEndState(const LevelEnd* end) {
  if (end == nullptr) return nullptr;
  return {{"outcome", NameOf(end->outcome)}, {"reason", end->reason ? Json(NameOf(*end->reason)) : Json(nullptr)}};
}

Json CameraState(const LevelManager& levels) {
  if (!levels._camera) return nullptr;
  return {{"position", JsonVector(levels._camera->transform().Position())},
          {"orthographicSize", JsonFloat(levels._camera->orthographicSize)}};
}

}  // namespace

void WriteGameState(Json& state) {
  state["CurLevel"] = PlayerData::GetInstance().CurLevel();
  state["HighestLevel"] = PlayerData::GetInstance().HighestLevel();
  state["Coin"] = PlayerData::GetInstance().Coin();
  state["CurSkinID"] = PlayerData::GetInstance().CurSkinID();
  Json unlocked = Json::array();
  for (const auto& skin : SkinDataManager::GetDataList()) {
    if (skin->hasUnlocked) unlocked.push_back(skin->id);
  }
  state["unlockedSkins"] = unlocked;
  // Outside the game scene, or before it has started, the level fields stay empty.
  for (const char* field : {"levelId", "loadedTemplate", "stepFinish", "hasShowHint", "isTap", "levelEnd"}) {
    state[field] = nullptr;
  }
  state["balls"] = Json::array();
  state["holes"] = Json::array();
  state["camera"] = nullptr;
  WriteUiState(state);
  // What the player heard and felt since the last dump.
  Engine& engine = Engine::Current();
  const auto sounds = engine.Audio().TakePlayed();
  state["soundsPlayed"] = sounds.items;
  state["soundsPlayedDropped"] = sounds.dropped;
  const NewOsCalls vibrator = engine.GetDevice().Bridge().TakeNewCalls();
  state["vibratorCalls"] = OsCallsJson(vibrator.items);
  state["vibratorCallsDropped"] = vibrator.dropped;
  WriteAdState(engine, state);

  const GameManager* game = GameManager::Instance();
  const LevelManager* levels = game != nullptr ? game->levelManager.get() : nullptr;
  if (levels == nullptr) return;
  state["levelId"] = levels->levelId;
  if (levels->curLevel) state["loadedTemplate"] = LevelManager::LevelPathPrefix + std::to_string(levels->levelId);
  state["stepFinish"] = levels->Session().StepFinish();
  state["hasShowHint"] = levels->Session().HasShowHint();
  state["isTap"] = game->isTap;
  state["levelEnd"] = LevelEndState(game->DecidedEnd());
  state["balls"] = Balls(*levels);
  state["holes"] = Holes(*levels);
  state["camera"] = CameraState(*levels);
}

}  // namespace pellora
