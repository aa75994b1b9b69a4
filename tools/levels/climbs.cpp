#include "tools/levels/climbs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>

#include "tools/levels/trial.h"

namespace pellora::levels {
namespace {

// A climb walks on past boards this much easier than the one it stands on: the way up is often
// through them.
constexpr double Slack = 0.9;
constexpr int BoardsPerRig = 100;

// Rises toward the targets, the one still short of its target the faster, and on slowly past
// them; a board with traps is worth a little more.
double Height(const Solution& s, const ClimbPlan& plan) {
  const double states = static_cast<double>(s.states) / static_cast<double>(plan.targetStates);
  const double swipes = static_cast<double>(s.swipes.size()) / static_cast<double>(plan.targetSwipes);
  return plan.statesWeight * std::min(states, 1.0) + plan.swipesWeight * std::min(swipes, 1.0) + 0.1 * (states + swipes) +
         (s.losingCount > 0 ? 0.2 : 0.0);
}

void RunClimb(const std::filesystem::path& resources, Candidate current, int number, std::set<std::string> forms,
              const ClimbPlan& plan, std::uint64_t seed, const std::filesystem::path& out) {
  const ScratchResources scratch(resources);
  Generator generator(seed * 1000003u + static_cast<std::uint64_t>(number));
  std::unique_ptr<LevelRig> rig;
  int rigUses = 0;
  std::ofstream file(out);
  double best = Height(current.solution, plan);
  for (int step = 0; step < plan.steps; ++step) {
    LevelSpec varied = generator.Vary(current.level, plan.shape);
    if (!forms.insert(CanonicalForm(varied)).second) continue;
    // The game's log keeps every line, so a long climb starts a new engine now and then.
    if (++rigUses > BoardsPerRig) rig.reset();
    if (!rig) {
      rig = std::make_unique<LevelRig>(scratch.Root());
      rigUses = 0;
    }
    const Tried tried = TryLevel(*rig, scratch, varied, plan.maxStates);
    if (!Usable(tried)) continue;
    const double height = Height(tried.solution, plan);
    if (height < Height(current.solution, plan) * Slack) continue;
    current = {std::move(varied), tried.solution, number};
    current.level.hints = tried.solution.swipes;
    if (height <= best) continue;
    best = height;
    file << CandidateLine(current) << std::endl;
  }
}

}  // namespace

std::vector<Candidate> Climb(const std::filesystem::path& resources, const std::vector<Candidate>& starts,
                             const std::set<std::string>& forms, const ClimbPlan& plan, std::uint64_t seed,
                             std::ostream& progress) {
  const ScratchResources results(resources);
  const auto resultFile = [&](std::size_t c) { return results.Root() / ("climb_" + std::to_string(c) + ".txt"); };
  std::vector<pid_t> running;
  std::size_t next = 0;
  progress.flush();
  while (next < starts.size() || !running.empty()) {
    while (next < starts.size() && static_cast<int>(running.size()) < std::max(plan.jobs, 1)) {
      const pid_t child = fork();
      if (child == 0) {
        const int number = starts[next].climb >= 0 ? starts[next].climb : static_cast<int>(next);
        RunClimb(resources, starts[next], number, forms, plan, seed, resultFile(next));
        std::_Exit(0);
      }
      if (child < 0) {
        progress << "cannot start climb " << next + 1 << '\n';
        return {};
      }
      running.push_back(child);
      ++next;
    }
    int status = 0;
    const pid_t done = wait(&status);
    if (done < 0) break;
    running.erase(std::remove(running.begin(), running.end(), done), running.end());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) progress << "a climb ended abnormally\n";
  }

  std::vector<Candidate> climbed;
  std::set<std::string> seen = forms;
  for (std::size_t c = 0; c < starts.size(); ++c) {
    std::ifstream file(resultFile(c));
    const Candidate* best = &starts[c];
    const std::size_t first = climbed.size();
    for (std::string line; std::getline(file, line);) {
      std::optional<Candidate> candidate = ParseCandidate(line);
      if (!candidate || !seen.insert(CanonicalForm(candidate->level)).second) continue;
      climbed.push_back(std::move(*candidate));
    }
    if (climbed.size() > first) best = &climbed.back();
    progress << "climb " << c + 1 << " of " << starts.size() << ": " << best->solution.swipes.size() << " swipes, "
             << best->solution.states << " states, " << best->solution.losingCount << " losing moves" << std::endl;
  }
  return climbed;
}

}  // namespace pellora::levels
