/*
 * Runs a program as a child process and hands back its exit code and everything it wrote. The
 * three standard streams are files in a temporary folder rather than pipes, so the child can write
 * any amount without waiting for a reader. The call blocks until the child has ended, and only
 * then are the output files read. The child gets a copy of this process's environment with the
 * requested changes applied; the process's own environment stays as it is.
 */
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/prefs/temp_folder.h"

extern char** environ;

namespace pellora::testing {

struct ProcessResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Environment changes for one run: a value sets the variable, nullopt removes it.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

// Runs `program` with `arguments`, `input` on its standard input, and waits for it.
inline ProcessResult RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                const std::string& input, const EnvironmentChanges& changes = {}) {
  TempFolder folder;
  const std::filesystem::path in = folder.Path() / "stdin";
  const std::filesystem::path out = folder.Path() / "stdout";
  const std::filesystem::path err = folder.Path() / "stderr";
  WriteBytes(in, input);

  std::vector<std::string> argv{program.string()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> argvPointers;
  // The pointers are taken only once argv is complete, because a growing vector would move its
  // strings and leave them dangling. The array must end in a null pointer.
  for (std::string& a : argv) argvPointers.push_back(a.data());
  argvPointers.push_back(nullptr);

  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    // Every variable named in the changes is dropped here, so a set one appears once and a removed
    // one is simply not added back.
    if (changes.count(entry.substr(0, entry.find('='))) == 0) env.push_back(entry);
  }
  for (const auto& [name, value] : changes) {
    if (value) env.push_back(name + "=" + *value);
  }
  std::vector<char*> envPointers;
  for (std::string& e : env) envPointers.push_back(e.data());
  envPointers.push_back(nullptr);

  posix_spawn_file_actions_t actions{};
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  // The path is used as given, with no search through PATH, and a failure comes back as the return
  // value.
  const int spawned = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, argvPointers.data(), envPointers.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);

  int status = 0;
  // A signal can interrupt the wait before the child has ended, so the wait is repeated.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  ProcessResult result;
  // A child ended by a signal reports 128 plus its number, as shells do: an abort, signal 6, gives
  // 134.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = ReadBytes(out);
  result.err = ReadBytes(err);
  return result;
}

// Runs the built game with `arguments`, `input` on its standard input, and waits for it.
inline ProcessResult RunPellora(const std::vector<std::string>& arguments, const std::string& input,
                                const EnvironmentChanges& changes = {}) {
  return RunProgram(PELLORA_BINARY, arguments, input, changes);
}

}  // namespace pellora::testing
