// A fast simulator, common module and debugger in one, for the plug-in
// host's tests: the eight services record their calls; memory is a
// small array; the go and the symbol look-up are counted.
#include <cstdint>
#include <cstring>
#include <vector>

#include "ide/addins/uxcmio/tests/stand_in_sim.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {
SimState g;
}

EXPORT SimState* sim_state() { return &g; }

EXPORT int32_t Wvdi_Read_Memory(const uint32_t* address, int32_t width, uint16_t* count, uint8_t* buffer) {
  ++g.reads;
  const uint32_t bytes = static_cast<uint32_t>(*count) << width;
  if (*address + bytes > sizeof g.memory) return *count = 0, -1;
  std::memcpy(buffer, g.memory + *address, bytes);
  return 0;
}
EXPORT int32_t Wvdi_Write_Memory(const uint32_t* address, int32_t width, uint16_t count, const uint8_t* data) {
  ++g.writes;
  const uint32_t bytes = static_cast<uint32_t>(count) << width;
  if (*address + bytes > sizeof g.memory) return -1;
  std::memcpy(g.memory + *address, data, bytes);
  return 0;
}
EXPORT int32_t Wvdi_Read_Register(int32_t id, uint32_t* value) { return *value = 0x100u + static_cast<uint32_t>(id), 0; }
EXPORT int32_t Wvdi_Write_Register(int32_t id, uint32_t value) { return g.last_register = id, g.last_value = value, 0; }
EXPORT int32_t Wvdi_Occur_Interrupt(int32_t count, const int32_t* numbers) {
  g.interrupts.push_back(std::vector<int32_t>(numbers, numbers + count));
  return 0;
}
EXPORT int32_t Wvdi_Request_Abort(int32_t code) { return g.abort_code = code, 7; }
EXPORT int32_t Wvdi_Clear_Cycle() { return ++g.clears, 0; }
EXPORT int32_t Wvdi_Reset_MCU(int32_t mode) { return g.reset_mode = mode, 0; }

// The common module's and the debugger's parts.
EXPORT void* UviCmnGetDLLInstance(int32_t slot) { return slot == 6 ? g.self : nullptr; }
EXPORT void UviDebGo() { ++g.goes; }
EXPORT int UxoDebuggerGlobalSymbolToAdrress(uint32_t* out, const char* name) {
  if (std::strcmp(name, "main") != 0) return -1;
  *out = 0xFF8000;
  return 0;
}
