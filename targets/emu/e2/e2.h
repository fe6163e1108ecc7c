// What the areas of the emulator module share among themselves.
#pragma once

#include <cstdint>

#include "targets/emu/map_model.h"

namespace emu {

// The map's commands sent as emulator commands.
class CommandSender : public CommandLink {
 public:
  int send(const uint8_t* bytes, int length) override;
};

namespace e2 {

// Reads count bytes at address (byte access, split by the map's
// regions); 0, or -1 with the reasons pushed.
int read_bytes(uint32_t address, uint8_t* out, int count);
// The status read of WvdiExecReadStatusMCU; out may be null.
int read_status(WvdiExecStatus* out);
// The register-set definition WvdiInitialize sends.
int define_register_set();

}  // namespace e2
}  // namespace emu
