#include "debugger/engine/tests/emulator_session.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/target/mcu_setup.h"
#include "debugger/engine/tests/fake_target.h"

extern char** environ;

namespace fixture {

namespace {
inline constexpr int kStartMs = 20000;
}  // namespace

bool EmulatorSession::start_stand_in(const std::string& model, std::string& address, std::string& error) {
  int out[2];
  if (pipe(out) != 0) {
    error = "no pipe";
    return false;
  }
  const std::string program = std::string(M513_TEST_BIN_DIR) + "/fakeice";
  const std::string simulator = std::string(M513_BIN_DIR) + "/Wv513f3.so";
  const char* argv[] = {program.c_str(), "tcp",   "--model", model.c_str(), "--sim", simulator.c_str(),
                        "--idle",        "60000", nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const int spawned =
      posix_spawn(&stand_in_, program.c_str(), &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    stand_in_ = -1;
    ::close(out[0]);
    error = "fakeice does not start";
    return false;
  }
  // Its first line is the address to open.
  char c = 0;
  pollfd p{out[0], POLLIN, 0};
  while (poll(&p, 1, kStartMs) == 1 && read(out[0], &c, 1) == 1 && c != '\n') address += c;
  ::close(out[0]);
  if (address.empty()) error = "fakeice gave no address";
  return !address.empty();
}

bool EmulatorSession::open(const std::string& module, int chip, std::string& error) {
  fake::reset_engine();
  std::string address;
  if (!start_stand_in(module == "Wd513e3" ? "e3" : "e2", address, error)) return false;
  if (!module_.load(std::string(M513_BIN_DIR) + "/" + module + ".so", error)) return false;
  WvdiWrapBind([this](size_t i) { return module_.entry(i); });
  if (CallWvdiDeviceOpenLAN(address.c_str()) != 0) {
    error = "the device does not open at " + address;
    return false;
  }
  device_open_ = true;
  McuSetup setup;
  setup.chip = chip;
  setup.chip_only = true;
  if (dbg_open_target(DebInfoGetDebugType(), &setup) != 0) {
    error = "the session does not open";
    return false;
  }
  session_open_ = true;
  if (dbg_session_init() != 0) {
    error = "the session start is refused";
    return false;
  }
  err_clear();
  return true;
}

void EmulatorSession::close() {
  if (session_open_) dbg_session_end();
  if (device_open_) CallWvdiDeviceClose();
  session_open_ = device_open_ = false;
  fake::reset_engine();
  module_.unload();
  if (stand_in_ > 0) {
    kill(stand_in_, SIGTERM);
    waitpid(stand_in_, nullptr, 0);
  }
  stand_in_ = -1;
}

}  // namespace fixture
