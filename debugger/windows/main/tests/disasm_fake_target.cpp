/*
 * Answers the disassembly window from plain members that a test fills in, with no real target
 * behind them. Constructing it installs it as the target, and the window's calls then read or
 * change those same members, so a test can check them afterwards. Failures go through the engine's
 * error list.
 */
#include "debugger/windows/main/tests/disasm_fake_target.h"

#include <cstdio>

#include "debugger/engine/errors.h"

namespace fixture {

FakeDisasmTarget::FakeDisasmTarget() : memory(0x1000000, 0) { DebSetDisasmTarget(this); }
FakeDisasmTarget::~FakeDisasmTarget() { DebSetDisasmTarget(nullptr); }

uint16_t FakeDisasmTarget::read(uint32_t address, uint16_t count, uint8_t* out) {
  reads.emplace_back(address, count);
  uint16_t n = 0;
  // readable_end is itself readable: with 0xFFF, a read of 4 at 0xFFE gives 2 bytes and pushes
  // read_error.
  while (n < count && address + n <= readable_end && address + n < memory.size()) {
    out[n] = memory[address + n];
    ++n;
  }
  if (n < count) err_push(read_error);
  return n;
}

int FakeDisasmTarget::decode(uint32_t address, const uint8_t* bytes, int count, std::string& text, int32_t* length) {
  (void)address;
  // A first byte of 07 needs 4 bytes. Given only 2, the call returns 1 with the length set and the
  // text untouched.
  const int32_t needed = (bytes[0] & 3) + 1;
  *length = needed;
  if (needed > count) return 1;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "OP%02X", bytes[0]);
  text = buffer;
  return 0;
}

int FakeDisasmTarget::map_areas(std::vector<map_area>& out) {
  out = areas;
  return 0;
}

void FakeDisasmTarget::add_area(uint32_t start, uint32_t end, int32_t access) {
  map_area a{};
  a.start.address = start;
  a.end = end;
  a.kind = access;
  areas.push_back(a);
}

int FakeDisasmTarget::break_state(uint32_t address, int32_t* kind) {
  auto it = breaks.find(address);
  if (it == breaks.end()) return 0;
  *kind = break_kind;
  return it->second;
}

int FakeDisasmTarget::set_break(uint32_t address) {
  breaks[address] = 1;
  return 0;
}

int FakeDisasmTarget::cancel_break(uint32_t address) {
  breaks.erase(address);
  return 0;
}

int FakeDisasmTarget::program_counter(uint32_t* out) {
  if (!pc_known) return err_push(13);
  *out = pc;
  return 0;
}

int FakeDisasmTarget::scope_address(uint32_t* out) {
  if (!scope_known) return err_push(13);
  *out = scope;
  return 0;
}

int FakeDisasmTarget::coverage_cells(uint32_t first, uint32_t last, uint8_t* cells) {
  for (uint32_t a = first; a <= last; ++a) {
    auto it = coverage.find(a);
    // 0xFF marks an address without coverage data; cells needs last - first + 1 bytes.
    cells[a - first] = it == coverage.end() ? 0xFF : it->second;
  }
  return 0;
}

}  // namespace fixture
