// The stand-in emulator for a test's session: fakeice playing one model
// over a simulator module, reached by TCP. Its first line is the address
// to open; it is stopped when the test ends.
#pragma once

#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fakedev {

class StandInEmulator {
 public:
  // program: the fakeice to run; model: e1, e2 or e3; simulator: the
  // simulator module's path. False with the reason.
  // extra: further options (--log FILE, --fpga N).
  bool start(const std::string& program, const std::string& model, const std::string& simulator,
             std::string& error, const std::vector<std::string>& extra = {}) {
    int out[2];
    if (pipe(out) != 0) {
      error = "no pipe";
      return false;
    }
    std::vector<const char*> argv = {program.c_str(), "tcp",   "--model", model.c_str(), "--sim", simulator.c_str(),
                                     "--idle",        "60000"};
    for (const std::string& e : extra) argv.push_back(e.c_str());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, const_cast<char* const*>(argv.data()), environ) != 0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (pid_ < 0) {
      ::close(out[0]);
      error = "fakeice does not start";
      return false;
    }
    char c = 0;
    pollfd p{out[0], POLLIN, 0};
    while (poll(&p, 1, kStartMs) == 1 && read(out[0], &c, 1) == 1 && c != '\n') address_ += c;
    ::close(out[0]);
    if (address_.empty()) error = "fakeice gave no address";
    return !address_.empty();
  }
  void stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
    address_.clear();
  }
  ~StandInEmulator() { stop(); }
  const std::string& address() const { return address_; }

 private:
  static constexpr int kStartMs = 20000;
  pid_t pid_ = -1;
  std::string address_;
};

}  // namespace fakedev
