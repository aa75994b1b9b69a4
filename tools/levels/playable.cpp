/*
 * Writes the level to the scratch resources, then judges it twice: the engine against the rules
 * model, and the stored hints replayed from the start. Both read the file that Write leaves, so
 * the write comes first. The first failure fills `why` and skips the rest.
 */
#include "tools/levels/playable.h"

#include <optional>

#include "tools/levels/engine_check.h"
#include "tools/levels/level_rig.h"
#include "tools/levels/replay.h"

namespace pellora::levels {

bool Playable(const ScratchResources& scratch, const LevelSpec& level, std::string& why) {
  scratch.Write(level);
  {
    const std::optional<BoardModel> model = BoardModel::Build(level, why);
    if (!model) return false;
    // This rig lives only inside the block, so it is destroyed before Replay builds its own.
    LevelRig rig(scratch.Root());
    if (!rig.Load(1, why)) return false;
    const EngineCheck check = CheckAgainstEngine(rig, *model, 1 << 20, 1);
    if (!check.matched) {
      why = check.error;
      return false;
    }
    if (check.disagreementCount > 0) {
      why = DisagreementText("the board", check.disagreements.front());
      return false;
    }
  }
  const ReplayResult replay = Replay(scratch.Root(), 1);
  if (!replay.won) why = "its hints do not win when replayed: " + replay.detail;
  return replay.won;
}

}  // namespace pellora::levels
