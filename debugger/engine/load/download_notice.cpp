#include "debugger/engine/load/download_notice.h"

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/target/mcu_setup.h"

int32_t load_in_rom_flag(uint32_t address) {
  const deb_addr at{address, 0, 0};
  return mcu_addr_in_rom(&at);
}

// The target reads the record during the call only.
int32_t load_download_start(int32_t kind, int32_t in_range) {
  WvdiDownloadRecord record{kind, in_range};
  return CallWvdiEnvSendCommand(kEnvCommandLoad, kLoadDownloadStart, reinterpret_cast<intptr_t>(&record));
}

int32_t load_download_end(int32_t result) { return CallWvdiEnvSendCommand(kEnvCommandLoad, kLoadDownloadEnd, result); }
