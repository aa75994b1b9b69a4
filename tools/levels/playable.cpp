#include "tools/levels/playable.h"

#include <string>
#include <vector>

#include "tools/levels/level_rig.h"
#include "tools/levels/replay.h"
#include "tools/levels/solver.h"

namespace pellora::levels {

bool Playable(const ScratchResources& scratch, const LevelSpec& level) {
  constexpr auto AllDirections = AllValues<Direction>();
  scratch.Write(level);
  std::vector<MoveOutcome> outcomes;
  std::vector<std::string> boards;
  {
    LevelRig rig(scratch.Root());
    std::string error;
    if (!rig.Load(1, error)) return false;
    const BoardState start = rig.Capture();
    if (PlaySequence(rig, level.hints).outcome != MoveOutcome::Won) return false;
    for (const Direction direction : AllDirections) {
      rig.Restore(start);
      const MoveOutcome outcome = rig.Play(direction).outcome;
      outcomes.push_back(outcome == MoveOutcome::Refused ? MoveOutcome::Rest : outcome);
      boards.push_back(BoardKey(rig.Capture()));
    }
  }
  if (!Replay(scratch.Root(), 1).won) return false;
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    const ReplayResult played = Replay(scratch.Root(), 1, {AllDirections[i]});
    if (played.outcome != outcomes[i]) return false;
    if (outcomes[i] == MoveOutcome::Rest && played.boardKey != boards[i]) return false;
  }
  return true;
}

}  // namespace pellora::levels
