// Exec to first frame presented: the game in its window at a given level against a bare
// window with the same GL context, started in turn so that both see the same machine load.
// Each program counts as presented when its first line reaches standard output: the bare
// window prints one after its swap, the game answers the script's first frame after its swap.
// Every run has a fresh data folder. A first launch also has an empty shader cache (the
// driver's cache pointed at a new folder, as on a phone that never ran the game); a warm
// launch shares one cache that unmeasured runs filled. Both kinds are interleaved.
//
//   xvfb-run -a build/release/bench/pellora_cold_start [--runs N] [--level L]
//                                                      [--game PATH] [--resources DIR]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/prefs/temp_folder.h"

namespace {

struct Options {
  int runs = 9;
  int level = 50;
  std::string game = PELLORA_GAME_PATH;
  std::string resources = PELLORA_RESOURCE_DIR;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const std::string value = argv[i + 1];
    if (name == "--runs") {
      options.runs = std::max(1, std::atoi(value.c_str()));
    } else if (name == "--level") {
      options.level = std::max(1, std::atoi(value.c_str()));
    } else if (name == "--game") {
      options.game = value;
    } else if (name == "--resources") {
      options.resources = value;
    } else {
      throw std::invalid_argument("unknown option " + name);
    }
  }
  if (argc % 2 == 0) throw std::invalid_argument(std::string("missing value after ") + argv[argc - 1]);
  return options;
}

// Seconds from fork to the first line on the child's standard output; the child runs to its end
// with the driver's shader cache in `shaderCache`.
double SecondsToFirstLine(const std::vector<std::string>& command, const std::filesystem::path& shaderCache) {
  int out[2] = {-1, -1};
  if (pipe(out) != 0) throw std::runtime_error("pipe failed");
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDERR_FILENO);
    close(out[0]);
    setenv("MESA_SHADER_CACHE_DIR", shaderCache.c_str(), 1);
    unsetenv("MESA_SHADER_CACHE_DISABLE");
    std::vector<char*> arguments;
    for (const std::string& part : command) arguments.push_back(const_cast<char*>(part.c_str()));
    arguments.push_back(nullptr);
    execv(arguments[0], arguments.data());
    _exit(127);
  }
  close(out[1]);
  char byte = 0;
  bool seen = false;
  while (!seen && read(out[0], &byte, 1) == 1) seen = byte == '\n';
  const auto presented = std::chrono::steady_clock::now();
  while (read(out[0], &byte, 1) == 1) {
  }
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!seen || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(command[0] + " did not present a frame (is DISPLAY set? run under xvfb-run)");
  }
  return std::chrono::duration<double>(presented - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

void Report(const char* name, const std::vector<double>& seconds) {
  const auto [low, high] = std::minmax_element(seconds.begin(), seconds.end());
  std::printf("  %-12s median %7.1f ms   min %7.1f ms   max %7.1f ms\n", name, Median(seconds) * 1000.0, *low * 1000.0,
              *high * 1000.0);
}

struct Timings {
  std::vector<double> bare;
  std::vector<double> game;
};

void Report(const char* kind, const Timings& timings) {
  std::printf("%s\n", kind);
  Report("bare window", timings.bare);
  Report("game", timings.game);
  std::printf("  ratio        %.2fx\n", Median(timings.game) / Median(timings.bare));
}

// The game's command line at the level asked, with a data folder of its own made under `run`.
std::vector<std::string> GameCommand(const Options& options, const std::filesystem::path& run,
                                     const std::filesystem::path& script) {
  const std::filesystem::path data = run / "data";
  std::filesystem::create_directories(data);
  std::ofstream(data / "settings.json") << "{\"PLAYER_CURLEVEL\":" << options.level << "}\n";
  return {options.game, "--scene",     "1",        "--resources",  options.resources,
          "--data-dir", data.string(), "--script", script.string()};
}

// Files in the shader cache, its index included.
std::size_t CacheEntries(const std::filesystem::path& shaderCache) {
  std::size_t entries = 0;
  if (!std::filesystem::exists(shaderCache)) return entries;
  for (const auto& item : std::filesystem::recursive_directory_iterator(shaderCache)) {
    if (item.is_regular_file()) ++entries;
  }
  return entries;
}

void WarmUp(const std::vector<std::string>& command, const std::filesystem::path& shaderCache) {
  constexpr int MostRuns = 5;
  for (int run = 0; run < MostRuns; ++run) {
    const std::size_t before = CacheEntries(shaderCache);
    SecondsToFirstLine(command, shaderCache);
    if (run > 0 && CacheEntries(shaderCache) == before) return;
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = ParseOptions(argc, argv);
    // A folder of its own, so that two runs at once never share the game's data or caches.
    const pellora::testing::TempFolder folder("pellora-cold-start");
    const std::filesystem::path& scratch = folder.Path();
    const std::filesystem::path script = scratch / "script.jsonl";
    std::ofstream(script) << "{\"cmd\":\"advance\",\"frames\":1}\n{\"cmd\":\"quit\"}\n";
    const std::filesystem::path warmCache = scratch / "warm-cache";
    const std::vector<std::string> bare = {PELLORA_BARE_WINDOW_PATH};

    // Unmeasured runs first: the files and libraries reach the page cache for every run, and
    // the shared shader cache is filled for the warm ones. The driver writes its cache from a
    // thread of its own, and a program that quits right after its first frame loses what was
    // compiled last; so each runs until a run adds nothing, as a player's longer first session
    // would have left it.
    WarmUp(bare, warmCache);
    WarmUp(GameCommand(options, scratch / "warm-up", script), warmCache);
    Timings first;
    Timings warm;
    for (int run = 0; run < options.runs; ++run) {
      const std::filesystem::path runFolder = scratch / ("run-" + std::to_string(run));
      first.bare.push_back(SecondsToFirstLine(bare, runFolder / "bare-cache"));
      first.game.push_back(
          SecondsToFirstLine(GameCommand(options, runFolder / "first", script), runFolder / "game-cache"));
      warm.bare.push_back(SecondsToFirstLine(bare, warmCache));
      warm.game.push_back(SecondsToFirstLine(GameCommand(options, runFolder / "warm", script), warmCache));
    }

    std::printf("exec to first frame presented, level %d, %d interleaved runs of each\n", options.level, options.runs);
    Report("first launch (empty shader cache, fresh data folder)", first);
    Report("warm launch (shader cache filled, fresh data folder)", warm);
  } catch (const std::exception& error) {
    std::cerr << "pellora_cold_start: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
