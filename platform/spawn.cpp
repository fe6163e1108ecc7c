#include "platform/spawn.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>

extern char** environ;

namespace plat {

ProgramEnd run_program(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> words = args;
  if (words.empty()) words.push_back(program);
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  std::fflush(stdout);
  ProgramEnd end;
  pid_t pid = 0;
  if (int e = ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ); e != 0) {
    end.value = e;
    return end;
  }
  int status = 0;
  for (;;) {
    if (::waitpid(pid, &status, 0) == pid) break;
    // An interrupt (Ctrl-C goes to the child too) must not leave it
    // running unwaited.
    if (errno != EINTR) {
      end.value = errno;
      return end;
    }
  }
  if (WIFEXITED(status)) {
    end.how = ProgramEnd::How::kExited;
    end.value = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    end.how = ProgramEnd::How::kSignalled;
    end.value = WTERMSIG(status);
  }
  return end;
}

}  // namespace plat
