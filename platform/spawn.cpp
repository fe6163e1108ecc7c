#include "platform/spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/child_environment.h"
#include "platform/spawn_group.h"
#include "platform/spawn_request.h"

namespace plat {

namespace {

// The child's argv: args, or the program's path when there are none.
std::vector<std::string> words_of(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> words = args;
  if (words.empty()) words.push_back(program);
  return words;
}

std::vector<char*> argv_of(std::vector<std::string>& words) {
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  return argv;
}

}  // namespace

ProgramEnd run_program(const std::string& program, const std::vector<std::string>& args) {
  return run_program(program, args, nullptr);
}

ProgramEnd run_program(const std::string& program, const std::vector<std::string>& args, std::string* output) {
  return run_program(program, args, output, Streams::kOutput);
}

ProgramEnd run_program(const std::string& program, const std::vector<std::string>& args, std::string* output,
                       Streams streams) {
  return run_program(program, args, output, streams, SpawnOptions{});
}

ProgramEnd run_program(const std::string& program, const std::vector<std::string>& args, std::string* output,
                       Streams streams, const SpawnOptions& options) {
  std::vector<std::string> words = words_of(program, args);
  std::vector<char*> argv = argv_of(words);

  std::fflush(stdout);
  ProgramEnd end;
  int pipe_ends[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_t* use_actions = nullptr;
  if (output) {
    if (::pipe(pipe_ends) != 0) {
      end.value = errno;
      return end;
    }
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    if (streams == Streams::kOutputAndErrors) posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
    use_actions = &actions;
  }
  if (options.output_to_errors && !output) {
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    use_actions = &actions;
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_t* use_attributes = nullptr;
  if (options.own_group) {
    if (!use_actions) {
      posix_spawn_file_actions_init(&actions);
      use_actions = &actions;
    }
    posix_spawnattr_init(&attributes);
    use_attributes = &attributes;
    if (const int e = set_own_group(&actions, &attributes); e != 0) {
      posix_spawn_file_actions_destroy(&actions);
      posix_spawnattr_destroy(&attributes);
      if (output) {
        ::close(pipe_ends[0]);
        ::close(pipe_ends[1]);
      }
      end.value = e;
      return end;
    }
  }
  pid_t pid = 0;
  ChildEnvironment environment;
  const int e = ::posix_spawn(&pid, program.c_str(), use_actions, use_attributes, argv.data(), environment.block());
  if (use_actions) posix_spawn_file_actions_destroy(&actions);
  if (use_attributes) posix_spawnattr_destroy(&attributes);
  if (output) ::close(pipe_ends[1]);
  if (e != 0) {
    if (output) ::close(pipe_ends[0]);
    end.value = e;
    return end;
  }
  if (options.own_group) forward_signals_to(pid);
  if (output) {
    // Read to the end before waiting: a child with more to say than the
    // pipe holds would otherwise never end.
    char buffer[16384];
    for (;;) {
      const ssize_t n = ::read(pipe_ends[0], buffer, sizeof buffer);
      if (n > 0)
        output->append(buffer, static_cast<size_t>(n));
      else if (n == 0 || errno != EINTR)
        break;
    }
    ::close(pipe_ends[0]);
  }
  end = wait_program(pid);
  if (options.own_group) stop_forwarding(pid);
  return end;
}

int start_program(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> words = words_of(program, args);
  std::vector<char*> argv = argv_of(words);
  std::fflush(stdout);
  pid_t pid = 0;
  ChildEnvironment environment;
  const int e = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environment.block());
  if (e != 0) {
    errno = e;
    return -1;
  }
  return static_cast<int>(pid);
}

}  // namespace plat
