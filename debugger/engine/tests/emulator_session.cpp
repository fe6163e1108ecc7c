#include "debugger/engine/tests/emulator_session.h"

#include <cstdio>
#include <cstring>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/target/mcu_setup.h"
#include "debugger/engine/tests/fake_target.h"

namespace fixture {

bool EmulatorSession::open(const std::string& module, int chip, std::string& error) {
  fake::reset_engine();
  if (!stand_in_.start(std::string(M513_TEST_BIN_DIR) + "/fakeice", module == "Wd513e3" ? "e3" : "e2",
                       std::string(M513_BIN_DIR) + "/Wv513f3.so", error))
    return false;
  const std::string& address = stand_in_.address();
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
  // Set before the session start, so close ends the session even when dbg_session_init refuses.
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
  stand_in_.stop();
}

}  // namespace fixture
