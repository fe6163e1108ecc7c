#include "platform/spawn.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/spawn_request.h"

extern char** environ;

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
  pid_t pid = 0;
  const int e = ::posix_spawn(&pid, program.c_str(), use_actions, nullptr, argv.data(), environ);
  if (output) {
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_ends[1]);
  }
  if (e != 0) {
    if (output) ::close(pipe_ends[0]);
    end.value = e;
    return end;
  }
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
  return wait_program(pid);
}

int start_program(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> words = words_of(program, args);
  std::vector<char*> argv = argv_of(words);
  std::fflush(stdout);
  pid_t pid = 0;
  const int e = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (e != 0) {
    errno = e;
    return -1;
  }
  return static_cast<int>(pid);
}

}  // namespace plat
