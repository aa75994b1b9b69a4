#include "tools/levels/harden_levels.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>

#include "tools/levels/candidate.h"
#include "tools/levels/climbs.h"
#include "tools/levels/generator.h"
#include "tools/levels/level_reader.h"
#include "tools/levels/level_rig.h"
#include "tools/levels/playable.h"
#include "tools/levels/trial.h"

namespace pellora::levels {
namespace {

constexpr int LevelCount = 50;
// Searches larger than this are passed by: each costs seconds to prove, and the aims are far
// below it.
constexpr int MaxStates = 1600;
// The climbs start from the hardest shipped levels and from a few random boards.
constexpr int ShippedStarts = 7;
constexpr int RandomStarts = 5;
constexpr int StartAttempts = 4000;
constexpr int Steps = 400;
// Then the boards nearest the aim climb on, each in several climbs of its own, round after round:
// half of them the nearest to both, half the longest solutions with the largest searches.
constexpr int Rounds = 2;
constexpr std::size_t Leaders = 4;
constexpr int ClimbsPerLeader = 3;

struct Aim {
  std::size_t swipes = 0;
  int states = 0;
};

Aim AimFor(bool last) { return last ? Aim{10, 300} : Aim{9, 150}; }

bool Meets(const Candidate& c, const Aim& aim) {
  return c.solution.swipes.size() >= aim.swipes && c.solution.states >= aim.states;
}

// How far toward the aim: the fraction of the one it falls shorter of.
double Nearness(const Candidate& c, const Aim& aim) {
  return std::min(static_cast<double>(c.solution.swipes.size()) / static_cast<double>(aim.swipes),
                  static_cast<double>(c.solution.states) / static_cast<double>(aim.states));
}

bool Nearer(const Candidate& a, const Candidate& b, const Aim& aim) {
  return Nearness(a, aim) != Nearness(b, aim) ? Nearness(a, aim) > Nearness(b, aim) : a.Difficulty() > b.Difficulty();
}

// The longer solution, up to the aim's, then the larger search.
bool Longer(const Candidate& a, const Candidate& b, const Aim& aim) {
  const std::size_t lengthA = std::min(a.solution.swipes.size(), aim.swipes);
  const std::size_t lengthB = std::min(b.solution.swipes.size(), aim.swipes);
  return lengthA != lengthB ? lengthA > lengthB : a.solution.states > b.solution.states;
}

// The largest board a portrait phone shows at a size still easy to swipe: the camera frames
// the longer side, so a 7 x 9 board at 540 x 960 gets tiles of 48 pixels.
GeneratorShape ClimbShape() {
  GeneratorShape shape;
  shape.columns = 7;
  shape.rows = 9;
  shape.balls = 24;
  shape.holes = 10;
  shape.joinChance = 0.8;
  shape.stubChance = 0.4;
  return shape;
}

// Random starts leave more of the board empty, so that their searches stay within the bound.
GeneratorShape StartShape() {
  GeneratorShape shape = ClimbShape();
  shape.columns = 6;
  shape.rows = 8;
  shape.balls = 18;
  shape.holes = 6;
  shape.gapChance = 0.3;
  return shape;
}

}  // namespace

bool HardenLevels(const std::filesystem::path& resources, const std::filesystem::path& shipped,
                  const std::filesystem::path& out, const std::vector<int>& numbers, std::uint64_t seed, int jobs,
                  std::ostream& progress) {
  std::vector<LevelSpec> levels;
  for (int n = 1; n <= LevelCount; ++n) {
    std::string error;
    std::optional<LevelSpec> level = ReadLevel(shipped / ("Level_" + std::to_string(n) + ".json"), error);
    if (!level) {
      progress << error << '\n';
      return false;
    }
    levels.push_back(std::move(*level));
  }
  std::vector<int> replaced = numbers;
  std::sort(replaced.begin(), replaced.end());
  replaced.erase(std::unique(replaced.begin(), replaced.end()), replaced.end());
  const auto isReplaced = [&](int n) { return std::binary_search(replaced.begin(), replaced.end(), n); };

  std::set<std::string> forms;
  std::set<std::string> tracks;
  for (int n = 1; n <= LevelCount; ++n) {
    forms.insert(CanonicalForm(levels[n - 1]));
    if (!isReplaced(n)) tracks.insert(TrackForm(levels[n - 1]));
  }

  const ScratchResources scratch(resources);
  std::unique_ptr<LevelRig> rig = std::make_unique<LevelRig>(scratch.Root());
  std::vector<Candidate> starts;
  for (int n = LevelCount; n > 0 && static_cast<int>(starts.size()) < ShippedStarts; --n) {
    const Tried tried = TryLevel(*rig, scratch, levels[n - 1], MaxStates);
    if (Usable(tried)) starts.push_back({levels[n - 1], tried.solution});
  }
  const std::size_t shippedStarts = starts.size();
  Generator generator(seed);
  std::set<std::string> startTracks = tracks;
  int rigUses = 0;
  for (int attempt = 0; attempt < StartAttempts && starts.size() < shippedStarts + RandomStarts; ++attempt) {
    LevelSpec start = generator.Next(StartShape());
    if (start.holes.empty() || startTracks.count(TrackForm(start)) != 0) continue;
    // The game's log keeps every line, so a long run starts a new engine now and then.
    if (++rigUses > 100) {
      rig.reset();
      rig = std::make_unique<LevelRig>(scratch.Root());
      rigUses = 0;
    }
    const Tried tried = TryLevel(*rig, scratch, start, MaxStates);
    if (!Usable(tried) || tried.solution.swipes.size() < 2) continue;
    startTracks.insert(TrackForm(start));
    start.hints = tried.solution.swipes;
    forms.insert(CanonicalForm(start));
    starts.push_back({std::move(start), tried.solution});
  }
  rig.reset();
  progress << starts.size() << " climbs, " << shippedStarts << " of them from the shipped levels" << std::endl;

  const Aim lastAim = AimFor(true);
  ClimbPlan plan;
  plan.shape = ClimbShape();
  plan.steps = Steps;
  plan.maxStates = MaxStates;
  plan.targetSwipes = lastAim.swipes;
  plan.targetStates = lastAim.states;
  // The length of the solution first, then the size of the search.
  plan.swipesWeight = 3.0;
  plan.statesWeight = 1.0;
  plan.jobs = jobs;
  std::vector<Candidate> pool = starts;
  std::vector<Candidate> climbed = Climb(scratch.Root(), starts, forms, plan, seed, progress);
  for (int round = 1; round <= Rounds; ++round) {
    for (const Candidate& c : climbed) forms.insert(CanonicalForm(c.level));
    pool.insert(pool.end(), climbed.begin(), climbed.end());
    // The best of each climb so far, nearest the aim first.
    std::vector<Candidate> bests;
    for (const Candidate& c : pool) {
      const auto same = std::find_if(bests.begin(), bests.end(), [&](const Candidate& l) { return l.climb == c.climb; });
      if (same == bests.end()) {
        bests.push_back(c);
      } else if (Nearer(c, *same, lastAim)) {
        *same = c;
      }
    }
    std::vector<Candidate> leaders;
    const auto lead = [&](const auto& before) {
      std::stable_sort(bests.begin(), bests.end(), before);
      for (std::size_t taken = 0; taken < Leaders / 2 && !bests.empty(); ++taken) {
        leaders.push_back(bests.front());
        bests.erase(bests.begin());
      }
    };
    lead([&](const Candidate& a, const Candidate& b) { return Nearer(a, b, lastAim); });
    lead([&](const Candidate& a, const Candidate& b) { return Longer(a, b, lastAim); });
    std::vector<Candidate> next;
    for (std::size_t l = 0; l < leaders.size(); ++l) {
      for (int copy = 0; copy < ClimbsPerLeader; ++copy) {
        next.push_back(leaders[l]);
        next.back().climb = 1000 * round + static_cast<int>(l) * ClimbsPerLeader + copy;
      }
    }
    climbed = Climb(scratch.Root(), next, forms, plan, seed + static_cast<std::uint64_t>(round), progress);
  }
  pool.insert(pool.end(), climbed.begin(), climbed.end());
  std::stable_sort(pool.begin(), pool.end(), [](const Candidate& a, const Candidate& b) { return a.Difficulty() > b.Difficulty(); });

  // From the last level down, the hardest board that meets its aim and is no harder than the
  // one after it, each from a climb of its own.
  bool all = true;
  double ceiling = std::numeric_limits<double>::infinity();
  std::set<int> climbs;
  for (auto n = replaced.rbegin(); n != replaced.rend(); ++n) {
    const Aim aim = AimFor(n == replaced.rbegin());
    const Candidate* chosen = nullptr;
    for (const Candidate& c : pool) {
      if (!Meets(c, aim) || !c.HasTraps() || c.Difficulty() > ceiling || climbs.count(c.climb) != 0 ||
          tracks.count(TrackForm(c.level)) != 0 || !Playable(scratch, c.level)) {
        continue;
      }
      chosen = &c;
      break;
    }
    if (chosen == nullptr) {
      const Candidate* nearest = &pool.front();
      for (const Candidate& c : pool) {
        if (Nearer(c, *nearest, aim)) nearest = &c;
      }
      progress << "Level_" << *n << " keeps its board: nothing reached " << aim.swipes << " swipes in " << aim.states
               << " states; the nearest took " << nearest->solution.swipes.size() << " swipes in "
               << nearest->solution.states << " states" << std::endl;
      all = false;
      continue;
    }
    ceiling = chosen->Difficulty();
    climbs.insert(chosen->climb);
    tracks.insert(TrackForm(chosen->level));
    std::filesystem::create_directories(out);
    const std::filesystem::path file = out / ("Level_" + std::to_string(*n) + ".json");
    std::ofstream written(file);
    written << LevelJson(chosen->level, *n);
    if (!written) {
      progress << "cannot write " << file.string() << '\n';
      return false;
    }
    progress << "Level_" << *n << ": " << chosen->solution.swipes.size() << " swipes, " << chosen->solution.states
             << " states, " << chosen->solution.losingCount << " losing moves" << std::endl;
  }
  return all;
}

}  // namespace pellora::levels
