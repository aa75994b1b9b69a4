// pellora-levels: validates, solves, replays and generates the level templates, and writes the
// table of them, with the game's own code in a headless engine.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/levels/curve.h"
#include "tools/levels/engine_check.h"
#include "tools/levels/generate_levels.h"
#include "tools/levels/level_reader.h"
#include "tools/levels/level_report.h"
#include "tools/levels/level_rig.h"
#include "tools/levels/replay.h"
#include "tools/levels/replay_hash.h"

namespace pellora::levels {
namespace {

// One set of options serves all the commands, and each command reads just the fields it uses.
// Parse takes every option with every command, so `replay --seed 3` is accepted and the seed has
// no effect.
struct Options {
  std::string command;
  std::filesystem::path resources = PELLORA_RESOURCE_DIR;
  // Empty means not given, and each command that writes then decides for itself: hash prints,
  // generate and table use their default paths, which are relative to the working directory.
  std::filesystem::path out;
  std::uint64_t seed = 1;
  int jobs = 2;
  // Each further swipe can multiply the boards by four: at 4 there are at most 1 + 4 + 16 + 64 +
  // 256 = 341 of them.
  int depth = 4;
  // Never empty once Parse has succeeded. Numbers keep the order they were given in, and one given
  // twice is run twice.
  std::vector<int> levels;
};

// The numbers in this text are typed in, so a new default in Options or a new LevelCount has to be
// written here as well.
const char* Usage() {
  return "usage: pellora-levels COMMAND [--resources DIR] [LEVEL...]\n"
         "  validate            load each level and report every layout violation\n"
         "  solve               shortest solution, boards reached, effort and losing moves, with the rules\n"
         "                      model; fails a level whose hints are not a shortest solution, with a ball\n"
         "                      that does not matter, or with a move that never comes to rest\n"
         "  replay              play each level's hints through the automation interface\n"
         "  check [--depth N]   play every swipe from every board within N swipes of the start (default 4)\n"
         "                      in the engine and by the rules model, and report where they differ\n"
         "  hash [--out FILE]   replay each level's hints and print a hash of the exact end, or write\n"
         "                      them to FILE (the stored ones: tests/level_tool/hint_replay_hashes.txt)\n"
         "  generate [--seed N] [--jobs N] [--out DIR]\n"
         "                      make levels 11 to 50 after the lessons (default DIR: resources/Levels);\n"
         "                      --jobs runs N searches at once (default 2), and the levels do not depend on it\n"
         "  table [--out FILE]  measure every level and write the table (default FILE: docs/levels.md)\n"
         "  curve               check the fifty levels against the curve they climb: sizes, balls all needed,\n"
         "                      readable tiles, decisions, traps that show, boards unlike each other,\n"
         "                      and mistakes that rise with rests\n"
         "Levels default to 1 to 50; --resources defaults to the build's resources.\n";
}

// Returns nothing when the command line cannot be used, and main then prints the usage and exits
// with 2. The command's name is stored unchecked; main compares it after parsing, so a bad option
// is reported before an unknown command.
std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  if (argc < 2) return std::nullopt;
  options.command = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Taking the value moves `i` on, so the loop does not read it again as a level. Call it once
    // for each option. Whatever follows is taken as it is: `--out --seed` names a file or
    // directory `--seed`.
    const auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    if (arg == "--resources" || arg == "--out" || arg == "--seed" || arg == "--jobs" || arg == "--depth") {
      const std::optional<std::string> v = value();
      if (!v) {
        std::cerr << "pellora-levels: " << arg << " needs a value\n";
        return std::nullopt;
      }
      if (arg == "--resources") options.resources = *v;
      if (arg == "--out") options.out = *v;
      if (arg == "--seed" || arg == "--jobs" || arg == "--depth") {
        try {
          std::size_t used = 0;
          // std::stoull stops at the first character it cannot use and reports how far it got:
          // `12x` gives 12 with `used` 2 of 3 characters, and is refused. The throw below shares
          // the catch with the library's own errors, so one message serves them all.
          const unsigned long long number = std::stoull(*v, &used);
          if (used != v->size() || (arg == "--jobs" && (number < 1 || number > 64))) throw std::out_of_range("value");
          if (arg == "--seed") options.seed = number;
          if (arg == "--jobs") options.jobs = static_cast<int>(number);
          // The cap is applied before the cast, while the number is still 64 bits wide: 5000000000
          // becomes 1000 instead of overflowing an int.
          if (arg == "--depth") options.depth = static_cast<int>(std::min<unsigned long long>(number, 1000));
        } catch (const std::exception&) {
          std::cerr << "pellora-levels: " << arg << ": not a whole number" << (arg == "--jobs" ? " from 1 to 64" : "")
                    << ": " << *v << '\n';
          return std::nullopt;
        }
      }
      // Without this the option's name would go on to be read as a level number.
      continue;
    }
    // Whatever is not a known option must be a level, so a misspelt option such as `--sed` ends
    // here too, with the message about levels.
    try {
      std::size_t used = 0;
      const int level = std::stoi(std::string(arg), &used);
      if (used != arg.size() || level < 1 || level > LevelCount) throw std::out_of_range("level");
      options.levels.push_back(level);
    } catch (const std::exception&) {
      std::cerr << "pellora-levels: not a level from 1 to " << LevelCount << ": " << arg << '\n';
      return std::nullopt;
    }
  }
  if (options.levels.empty()) {
    for (int n = 1; n <= LevelCount; ++n) options.levels.push_back(n);
  }
  return options;
}

// Returns the exit code, as the other commands do: 0 when every level passed, 1 when at least one
// did not. A bad level does not stop the run, so one call reports them all.
int Validate(const Options& options) {
  int failed = 0;
  for (const int n : options.levels) {
    // A new engine for each level, so that neither its log nor its board carries anything over
    // from the level before.
    LevelRig rig(options.resources);
    std::string error;
    if (rig.Load(n, error)) {
      std::cout << "Level_" << n << ": valid\n";
    } else {
      // Load ends each reason with a line break, so none is added here.
      std::cout << error;
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}

// Prints the measurements that ReportLevel made and fails a level on four findings alone: endless
// moves, moves the model cannot tell, hints that are not shortest, and idle balls. Traps, losing
// moves and a search cut short are reported without failing it.
int SolveCommand(const Options& options) {
  int failed = 0;
  for (const int n : options.levels) {
    // The time covers the whole of ReportLevel, reading the level as well as searching it.
    const auto started = std::chrono::steady_clock::now();
    const LevelReport r = ReportLevel(options.resources, n);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!r.loaded) {
      std::cout << r.error << '\n';
      ++failed;
      continue;
    }
    const Assessment& a = r.assessment;
    const Solution& s = a.solution;
    std::cout << "Level_" << n << ": ";
    if (s.solvable) {
      std::cout << "shortest " << s.swipes.size() << " [" << SwipesText(s.swipes) << "]";
    } else {
      std::cout << "no solution";
    }
    std::cout << ", " << s.states << " boards" << (s.complete ? "" : " (search cut short)") << ", effort "
              << a.effort.mean << " (median " << a.effort.median << "), " << s.deadStates << " traps, " << s.losingCount
              << " losing moves, " << a.pushes << " pushing swipes, " << seconds << " s\n  mistakes " << a.mistakes.mean
              << ", " << a.hintLine.decisions << " decisions, " << a.hintLine.forced << " forced swipes, trap depth "
              << a.traps.depth << ", " << a.traps.firstSwipeTraps << " first swipes into traps, " << a.shortestCount
              << " shortest solutions, " << a.removableBalls << " removable balls\n  first swipes:";
    for (const FirstMove& m : s.firstMoves) std::cout << ' ' << NameOf(m.direction) << '=' << OutcomeName(m.outcome);
    std::cout << '\n';
    for (const LosingMove& m : s.losing) std::cout << "  loses: [" << SwipesText(m.swipes) << "] " << m.why << '\n';
    // The player would be left watching balls that never stop, with only undo to get out.
    for (const std::vector<Direction>& m : s.endless) std::cout << "  never comes to rest: [" << SwipesText(m) << "]\n";
    for (const std::vector<Direction>& m : s.unmodelled) {
      std::cout << "  the model cannot tell: [" << SwipesText(m) << "]\n";
    }
    for (const int b : a.idleBalls) {
      // An idle ball is an index into the level's balls, where 0 is the player's. Coordinates are
      // stored doubled, so dividing by 2.0 keeps the halves: x2 = 3 prints as 1.5.
      const GridPoint p = r.level.balls[static_cast<std::size_t>(b)];
      std::cout << "  the ball at (" << p.x2 / 2.0 << ", " << p.z2 / 2.0 << ") does not matter\n";
    }
    // The verdict goes by the counts, not by the lengths of the lists printed above.
    const bool faulty = s.endlessCount > 0 || s.unmodelledCount > 0 || !a.hintsShortest || !a.idleBalls.empty();
    if (s.endlessCount > 0) std::cout << "  " << s.endlessCount << " move(s) never come to rest\n";
    if (s.unmodelledCount > 0) std::cout << "  " << s.unmodelledCount << " move(s) the model cannot tell\n";
    if (!a.hintsShortest) {
      std::cout << "  hintDir [" << SwipesText(r.level.hints) << "] is not a shortest winning sequence\n";
    }
    // A level adds one at most, however many faults it has.
    failed += faulty ? 1 : 0;
  }
  return failed == 0 ? 0 : 1;
}

// Each level is replayed from the resource directory rather than on a rig made here. The detail is
// printed only for a level that was not won.
int ReplayCommand(const Options& options) {
  int failed = 0;
  for (const int n : options.levels) {
    const ReplayResult r = Replay(options.resources, n);
    std::cout << "Level_" << n << ": " << (r.won ? "won" : "NOT WON") << " [" << SwipesText(r.hints) << "]";
    if (!r.won) std::cout << ": " << r.detail;
    std::cout << '\n';
    failed += r.won ? 0 : 1;
  }
  if (failed != 0) std::cout << failed << " level(s) whose hints do not win\n";
  return failed == 0 ? 0 : 1;
}

// The level is read twice, once from its file into the rules model and once by the game through
// the rig, and CheckAgainstEngine then compares the two.
int CheckCommand(const Options& options) {
  int failed = 0;
  for (const int n : options.levels) {
    const std::string name = "Level_" + std::to_string(n);
    std::string error;
    const std::optional<LevelSpec> level = ReadLevel(options.resources / "Levels" / (name + ".json"), error);
    // Build may run only on a level that was read, since an empty optional must not be
    // dereferenced.
    std::optional<BoardModel> model = level ? BoardModel::Build(*level, error) : std::nullopt;
    LevelRig rig(options.resources);
    // The order matters: without a model Load is not called, and since a refused Load clears
    // `error`, calling it would lose the earlier reason.
    if (!model || !rig.Load(n, error)) {
      std::cout << name << ": " << error << '\n';
      ++failed;
      continue;
    }
    // Started after the model and the rig are ready, so the time is that of the comparison alone.
    const auto started = std::chrono::steady_clock::now();
    const EngineCheck check = CheckAgainstEngine(rig, *model, options.depth);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!check.matched) {
      std::cout << name << ": " << check.error << '\n';
      ++failed;
      continue;
    }
    std::cout << name << ": " << check.boards << " boards, " << check.moves << " swipes, " << check.disagreementCount
              << " disagreements, " << seconds << " s\n";
    for (const Disagreement& d : check.disagreements) std::cout << "  " << DisagreementText(name, d) << '\n';
    failed += check.disagreementCount > 0 ? 1 : 0;
  }
  return failed == 0 ? 0 : 1;
}

// Replaces the file if it exists, but does not create missing directories. A stream that failed to
// open ignores the write and stays failed, so the one test below covers that case too. The result
// is an exit code that commands return directly.
int WriteText(const std::filesystem::path& out, const std::string& text) {
  std::ofstream file(out);
  file << text;
  if (!file) {
    std::cerr << "pellora-levels: cannot write " << out.string() << '\n';
    return 1;
  }
  std::cout << "wrote " << out.string() << '\n';
  return 0;
}

// Measures every level whatever numbers were given, because the curve is judged over the whole
// set. For the same reason the first level that does not load ends the command.
int CurveCommand(const Options& options) {
  std::vector<CurveLevel> levels;
  for (int n = 1; n <= LevelCount; ++n) {
    LevelReport r = ReportLevel(options.resources, n);
    if (!r.loaded) {
      std::cout << r.error << '\n';
      return 1;
    }
    // `r` belongs to this turn of the loop and is not read again, so its level and assessment can
    // be moved out.
    levels.push_back({n, std::move(r.level), std::move(r.assessment)});
  }
  const std::vector<std::string> faults = CurveFaults(levels);
  for (const std::string& fault : faults) std::cout << fault << '\n';
  std::cout << "median mistakes of each ten:";
  for (const double median : GroupMedians(levels)) std::cout << ' ' << median;
  std::cout << '\n'
            << (faults.empty() ? "the fifty levels climb the curve" : std::to_string(faults.size()) + " fault(s)")
            << '\n';
  return faults.empty() ? 0 : 1;
}

// Without --out the hashes are printed with nothing added, so the output can be redirected as it
// is. The exit code is 1 only when the file cannot be written.
int HashCommand(const Options& options) {
  const std::string hashes = HintReplayHashes(options.resources, options.levels);
  if (!options.out.empty()) return WriteText(options.out, hashes);
  std::cout << hashes;
  return 0;
}

// The table covers just the levels asked for: `table 3` replaces the file with a table made from
// that one report. Levels that did not load are passed on to LevelsTable with the rest.
int Table(const Options& options) {
  std::vector<LevelReport> reports;
  for (const int n : options.levels) reports.push_back(ReportLevel(options.resources, n));
  return WriteText(options.out.empty() ? std::filesystem::path("docs/levels.md") : options.out, LevelsTable(reports));
}

// The default directory does not follow --resources: levels are written under the working
// directory unless --out says otherwise. Level numbers on the command line play no part here.
int GenerateCommand(const Options& options) {
  const std::filesystem::path out = options.out.empty() ? std::filesystem::path("resources/Levels") : options.out;
  return GenerateLevels(options.resources, out, options.seed, options.jobs, std::cout) ? 0 : 1;
}

}  // namespace
}  // namespace pellora::levels

// Exits with 0 on success, 1 when a command ran and found a fault or could not finish, and 2 when
// the command line itself was wrong.
int main(int argc, char** argv) {
  using namespace pellora::levels;
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) {
    std::cerr << Usage();
    return 2;
  }
  if (options->command == "validate") return Validate(*options);
  if (options->command == "solve") return SolveCommand(*options);
  if (options->command == "replay") return ReplayCommand(*options);
  if (options->command == "check") return CheckCommand(*options);
  if (options->command == "hash") return HashCommand(*options);
  if (options->command == "generate") return GenerateCommand(*options);
  if (options->command == "table") return Table(*options);
  if (options->command == "curve") return CurveCommand(*options);
  std::cerr << "pellora-levels: unknown command " << options->command << '\n' << Usage();
  return 2;
}
