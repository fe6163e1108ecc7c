// The loader module's check-and-load: from the debugger's set-up and the
// series lists to an emulator that holds the common part, the sub part,
// the chip's monitor and the configuration images of its combination.
#pragma once

#include <optional>
#include <string>

#include "targets/montools/wvboot/boot_engine.h"
#include "targets/montools/wvboot/boot_lists.h"
#include "targets/montools/wvboot/boot_setup.h"

namespace wvboot {

// What the check asks of the IDE.
class BootHost {
 public:
  virtual ~BootHost() = default;
  // False when the manager's functions or the common module's instance
  // query are missing.
  virtual bool bind_manager() = 0;
  // The active project's debug set-up file; "" for none.
  virtual std::string debug_setup_file() = 0;
  virtual std::optional<std::string> chip_item(int n) = 0;
  // The folder the series list folders are under, ending in '/'.
  virtual std::string tool_root() = 0;
  // The USB module beside the loader module.
  virtual std::string usb_module() = 0;
};

struct BootRun {
  BootSetup setup;
  BootLists lists;
  bool loaded = false;       // the check wrote to the emulator
  bool full_reload = false;
};

// The result code of the check; 0 when the emulator holds what is needed
// or there was nothing to look at.
int check_and_load(BootHost& host, CBootEngine& engine, BootRun& run);

}  // namespace wvboot
