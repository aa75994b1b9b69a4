/*
 * Writes the game's state into a JSON object the caller has already opened, as one flat run of
 * keys. Progress comes first, then the level in play, the UI, the sounds and vibrator calls, and
 * the ads. The level part is read through the game manager and its level manager, and it keeps the
 * same keys when either is absent. Sounds and vibrator calls are taken from their queues rather
 * than looked at, so a dump changes what the next one reports.
 */
#include "scenes/state_dump.h"

#include <string>

#include "ads/ad_state_dump.h"
#include "board/ball.h"
#include "board/hole.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "level/player.h"
#include "platform/audio/audio_player.h"
#include "platform/core/json_writer.h"
#include "platform/device/device.h"
#include "platform/device/os_call_json.h"
#include "platform/host/automation_json.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "progress/player_data.h"
#include "progress/skin_data_manager.h"
#include "ui/ui_state.h"

namespace pellora {
namespace {

void WriteBalls(JsonWriter& out, const LevelManager& levels) {
  out.Key("balls");
  out.BeginArray();
  for (const Ref<Ball>& ball : levels.Session().Balls()) {
    // An empty reference gets no entry at all, so the array can be shorter than the session's list
    // and an index here is not an index there.
    if (!ball) continue;
    out.BeginObject();
    out.Field("name", ball->gameObject().Name()).Field("mState", NameOf(ball->State()));
    out.Key("position");
    WriteVector(out, ball->transform().Position());
    // The current ball is told by identity with the session's pointer and the player by its
    // component, so the two flags are independent of each other.
    out.Field("moveDir", NameOf(ball->moveDir))
        .Field("hasIntoHole", ball->data.hasIntoHole)
        .Field("isCurrent", levels.Session().CurBall() == ball.Get())
        .Field("isPlayer", ball->gameObject().GetComponent<Player>() != nullptr);
    out.EndObject();
  }
  out.EndArray();
}

void WriteHoles(JsonWriter& out, const LevelManager& levels) {
  out.Key("holes");
  out.BeginArray();
  for (const Ref<Hole>& hole : levels.Session().Holes()) {
    if (!hole) continue;
    out.BeginObject();
    out.Field("name", hole->gameObject().Name());
    out.Key("position");
    WriteVector(out, hole->transform().Position());
    out.Field("hasBall", hole->HasBall());
    out.EndObject();
  }
  out.EndArray();
}

void WriteLevelEnd(JsonWriter& out, const LevelEnd* end) {
  out.Key("levelEnd");
  // The key is already out, so a value must follow on each path: null here means no end is
  // decided, while a null reason below means an end that carries none.
  if (end == nullptr) return out.Null();
  out.BeginObject();
  out.Field("outcome", NameOf(end->outcome));
  out.Key("reason");
  if (end->reason) {
    out.String(NameOf(*end->reason));
  } else {
    out.Null();
  }
  out.EndObject();
}

void WriteCamera(JsonWriter& out, const LevelManager& levels) {
  out.Key("camera");
  // Null stands in for the whole camera object, matching what WriteLevel writes when there is no
  // level manager.
  if (!levels._camera) return out.Null();
  out.BeginObject();
  out.Key("position");
  WriteVector(out, levels._camera->transform().Position());
  out.Key("orthographicSize");
  out.Float(levels._camera->orthographicSize);
  out.EndObject();
}

// The level in play; the fields stay empty outside the game scene, or before it has started.
void WriteLevel(JsonWriter& out) {
  const GameManager* game = GameManager::Instance();
  const LevelManager* levels = game != nullptr ? game->levelManager.get() : nullptr;
  // Both branches must write the same keys: a field added below needs its empty form here too, or
  // readers would find it only during play.
  if (levels == nullptr) {
    for (const char* field : {"levelId", "loadedTemplate", "stepFinish", "hasShowHint", "isTap", "levelEnd"}) {
      out.Field(field, nullptr);
    }
    out.Key("balls");
    out.BeginArray();
    out.EndArray();
    out.Key("holes");
    out.BeginArray();
    out.EndArray();
    out.Field("camera", nullptr);
    return;
  }
  out.Field("levelId", levels->levelId);
  out.Key("loadedTemplate");
  // The level number is written even while no level object is loaded, so this field tells the two
  // cases apart. With levelId 12 it is the path prefix followed by 12, without padding.
  if (levels->curLevel) {
    out.String(LevelManager::LevelPathPrefix + std::to_string(levels->levelId));
  } else {
    out.Null();
  }
  out.Field("stepFinish", levels->Session().StepFinish())
      .Field("hasShowHint", levels->Session().HasShowHint())
      .Field("isTap", game->isTap);
  WriteLevelEnd(out, game->DecidedEnd());
  WriteBalls(out, *levels);
  WriteHoles(out, *levels);
  WriteCamera(out, *levels);
}

}  // namespace

void WriteGameState(JsonWriter& state) {
  const PlayerData& player = PlayerData::GetInstance();
  state.Field("CurLevel", player.CurLevel())
      .Field("HighestLevel", player.HighestLevel())
      .Field("Coin", player.Coin())
      .Field("CurSkinID", player.CurSkinID());
  state.Key("unlockedSkins");
  state.BeginArray();
  // Locked skins are left out, and the ids keep the order of the data list.
  for (const auto& skin : SkinDataManager::GetDataList()) {
    if (skin->hasUnlocked) state.Value(skin->id);
  }
  state.EndArray();
  WriteLevel(state);
  WriteUiState(state);
  // What the player heard and felt since the last dump.
  Engine& engine = Engine::Current();
  // Taken once into a local, because the items and the dropped count belong to the same batch; a
  // second take would start a new one.
  const auto sounds = engine.Audio().TakePlayed();
  state.Key("soundsPlayed");
  state.BeginArray();
  for (const std::string& sound : sounds.items) state.String(sound);
  state.EndArray();
  state.Field("soundsPlayedDropped", sounds.dropped);
  const NewOsCalls vibrator = engine.GetDevice().Bridge().TakeNewCalls();
  state.Key("vibratorCalls");
  WriteOsCalls(state, vibrator.items);
  state.Field("vibratorCallsDropped", vibrator.dropped);
  WriteAdState(engine, state);
}

}  // namespace pellora
