// A debug session on an emulator module of the build over the stand-in
// emulator: fakeice plays the emulator of the module's model over a
// simulator target, reached by TCP, and the engine opens the session as
// the debugger does (the device, the target's open, the session start).
#pragma once

#include <string>
#include "tools/fakedev/tests/stand_in_emulator.h"
#include "tools/simrun/host.h"

namespace fixture {

class EmulatorSession {
 public:
  // module: Wd513e2 (model 328) or Wd513e3 (model 320); chip: the
  // argument of the chip selection. False with the reason.
  bool open(const std::string& module, int chip, std::string& error);
  void close();
  ~EmulatorSession() { close(); }

 private:
  simrun::TargetModule module_;
  fakedev::StandInEmulator stand_in_;
  bool device_open_ = false, session_open_ = false;
};

}  // namespace fixture
