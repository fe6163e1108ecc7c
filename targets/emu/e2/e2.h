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
// WvdiInitInfoMCU's internal RAM area from the I/O maximum and the RAM
// end, sent with command 0x19.
int set_up_internal_ram();
// The register-set definition WvdiInitialize sends.
int define_register_set();

// The memory kind byte of the memory commands: 1 emulation, 0 user, 2
// the mirror copy of a bank the emulator mirrors.
inline constexpr uint8_t kUserMemory = 0;
inline constexpr uint8_t kEmulationMemory = 1;
inline constexpr uint8_t kMirrorMemory = 2;
// The answer of a transfer the emulator did short.
inline constexpr int32_t kShortTransfer = -3;

// The real-time monitor and the mirror map as the memory reads use
// them. The window that holds start, or -1; *whole tells whether it
// also holds end.
int window_holding(uint32_t start, uint32_t end, bool* whole);
// Command 0x3A for window n into out (256 bytes), the flags and the
// shadow brought up to date; 0, or -1 with the reasons pushed.
int read_window(int n, uint8_t* out);
// The window's first address.
uint32_t window_start(int n);
// The bytes of [address, address + count) that lie in a window are
// copied into its shadow.
void refresh_shadows(uint32_t address, const uint8_t* bytes, uint32_t count);
// Whether [start, end] lies inside one mirrored bank and the coverage
// memory mode lets the mirror copy be read.
bool mirrored(uint32_t start, uint32_t end);
// Go and step start with fresh valid and change flags.
void clear_realtime_flags();

// The coverage unit's areas: area n (1-4) set from a range (0: the
// areas' defaults), the defaults, and the measurement switched for the
// areas of a mask; 0, -1 with the reasons pushed, 1 (defaults) when an
// area could not be set.
int coverage_set_area(int n, uint32_t start, uint32_t end);
int coverage_initialise();
int coverage_measure(bool on, uint8_t mask);

}  // namespace e2
}  // namespace emu
