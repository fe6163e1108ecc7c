/*
 * Answers the disassembly window's questions by passing them to the debugger engine, with plain
 * addresses wrapped in deb_addr. Window code reaches it through disasm_target, which returns the
 * object set by DebSetDisasmTarget or, while none is set, a built-in one. Nothing here clears
 * engine messages after a failure; that is left to the callers.
 */
#include "debugger/windows/main/disasm/disasm_target.h"

#include <algorithm>

#include "debugger/core/dialogs/back_trace_frame.h"
#include "debugger/core/object/command_map.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/decoder/decoder.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_derived.h"
#include "debugger/engine/symbols/scope_walk.h"
#include "debugger/windows/main/disasm/disasm_steps.h"

namespace {

inline constexpr uint32_t kRegisterPc = 0x4006;
// The same number as kCommandCoverageAvailable in disasm_doc.cpp, not as that file's constant of
// this name.
inline constexpr int kCommandCoverageDisplay = 35466;
inline constexpr int kDecodeTextSize = 2000;
inline constexpr int kErrNoMap = 4;

DisasmTarget*& installed() {
  static DisasmTarget* target = nullptr;
  return target;
}

}  // namespace

DisasmTarget& disasm_target() {
  static DisasmTarget engine;
  return installed() ? *installed() : engine;
}

// The pointer is kept, not owned: the object must live as long as it is installed. Null brings the
// built-in target back.
void DebSetDisasmTarget(DisasmTarget* target) { installed() = target; }

bool DisasmTarget::bus_busy() { return bus_status_get() != 0; }

uint16_t DisasmTarget::read(uint32_t address, uint16_t count, uint8_t* out) {
  const deb_addr at{address, 0, 0};
  return mem_read(&at, 1, count, out);
}

int DisasmTarget::decode(uint32_t address, const uint8_t* bytes, int count, std::string& text, int32_t* length) {
  const deb_addr at{address, 0, 0};
  char buffer[kDecodeTextSize] = {};
  const int result = dasm_decode(&at, bytes, count, buffer, kDecodeTextSize, length);
  // On failure text keeps its former content.
  if (result == 0) text = buffer;
  return result;
}

bool DisasmTarget::map_guarded() { return map_check_guard() != 0; }

int DisasmTarget::map_areas(std::vector<map_area>& out) {
  // map_read_area is not told the buffer's size, so room is made for the larger of the two limits.
  std::vector<map_area> areas(static_cast<size_t>(std::max(map_max_count(kMapAll), kMapMaxAreas)));
  int count = 0;
  const int result = map_read_area(&count, areas.data());
  if (result != 0) return result == kErrNoMap ? kErrNoMap : result;
  // The reported count is held within the buffer, and a negative one gives an empty list.
  areas.resize(static_cast<size_t>(std::clamp(count, 0, static_cast<int>(areas.size()))));
  out = std::move(areas);
  return 0;
}

int DisasmTarget::break_state(uint32_t address, int32_t* kind) {
  const deb_addr at{address, 0, 0};
  return brk_state_at(&at, kind);
}

int DisasmTarget::set_break(uint32_t address) {
  const deb_addr at{address, 0, 0};
  return brk_set_at(&at);
}

int DisasmTarget::cancel_break(uint32_t address) {
  const deb_addr at{address, 0, 0};
  BreakRecord record{};
  // Having no breakpoint at the address counts as success, since there is nothing to cancel.
  if (!brk_find_at(&at, &record)) return 0;
  return brk_cancel_rec(&record);
}

int DisasmTarget::program_counter(uint32_t* out) {
  deb_addr pc{};
  const int result = reg_get_addr(kRegisterPc, &pc);
  // On failure out is not written, so callers must test the result before using it.
  if (result == 0) *out = pc.address;
  return result;
}

int DisasmTarget::scope_address(uint32_t* out) {
  deb_addr at{};
  const int result = scope_current(&at);
  if (result == 0) *out = at.address;
  return result;
}

bool DisasmTarget::back_trace(uint32_t* out) { return DebBackTraceAddress(out); }

bool DisasmTarget::coverage_available() { return DebIsCommandEnabled(kCommandCoverageDisplay) != 0; }

int DisasmTarget::coverage_cells(uint32_t first, uint32_t last, uint8_t* cells) {
  // The last address is included, so cells needs room for last - first + 1 bytes.
  const cov_area range{{first, 0, 0}, last};
  return cov_read_map(&range, cells);
}

bool DisasmTarget::command_enabled(int id) { return DebIsCommandEnabled(id) != 0; }
void DisasmTarget::run_to(uint32_t address) { DebRunToAddress(address); }
void DisasmTarget::step_at_pc() { DebStepAtPC(); }
