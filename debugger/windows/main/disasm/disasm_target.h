// What the disassembly window asks of the target, in one place: memory,
// the memory map, the decoder, breaks, the program counter, the scope
// and coverage. The engine answers by default; a test installs a target
// of its own to reach states no program gives.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "debugger/engine/memmap/memory_map.h"

class DisasmTarget {
 public:
  virtual ~DisasmTarget() = default;
  virtual bool bus_busy();
  // Bytes read; a short read leaves its reason on the error stack.
  virtual uint16_t read(uint32_t address, uint16_t count, uint8_t* out);
  // 0 with the instruction's text and length.
  virtual int decode(uint32_t address, const uint8_t* bytes, int count, std::string& text, int32_t* length);
  virtual bool map_guarded();
  // 0 with the areas; 4 when the target has no map; else an error.
  virtual int map_areas(std::vector<map_area>& out);
  // 0 none, 1 enabled, -1 disabled; the kind of an enabled one in kind.
  virtual int break_state(uint32_t address, int32_t* kind);
  virtual int set_break(uint32_t address);
  virtual int cancel_break(uint32_t address);
  // 0 with the value, else the error (left pending).
  virtual int program_counter(uint32_t* out);
  virtual int scope_address(uint32_t* out);
  // The back-trace frame's address, while the back-trace dialog is open.
  virtual bool back_trace(uint32_t* out);
  // Whether coverage marks can be shown at all on this target.
  virtual bool coverage_available();
  virtual bool command_enabled(int id);
  virtual void run_to(uint32_t address);
  virtual void step_at_pc();
  // One cell an address from first to last.
  virtual int coverage_cells(uint32_t first, uint32_t last, uint8_t* cells);
};

// The target in use; null puts the engine's back.
DisasmTarget& disasm_target();
void DebSetDisasmTarget(DisasmTarget* target);
