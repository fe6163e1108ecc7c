// A target for the disassembly window's tests: 16 MB of memory, a
// decoder whose instruction length is the low two bits of the first byte
// plus one, a memory map, breaks and a program counter set by the test.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "debugger/windows/main/disasm/disasm_target.h"

namespace fixture {

class FakeDisasmTarget : public DisasmTarget {
 public:
  FakeDisasmTarget();
  ~FakeDisasmTarget() override;

  bool bus_busy() override { return busy; }
  uint16_t read(uint32_t address, uint16_t count, uint8_t* out) override;
  int decode(uint32_t address, const uint8_t* bytes, int count, std::string& text, int32_t* length) override;
  bool map_guarded() override { return guarded; }
  int map_areas(std::vector<map_area>& out) override;
  int break_state(uint32_t address, int32_t* kind) override;
  int set_break(uint32_t address) override;
  int cancel_break(uint32_t address) override;
  int program_counter(uint32_t* out) override;
  int scope_address(uint32_t* out) override;
  bool coverage_available() override { return !coverage.empty(); }
  int coverage_cells(uint32_t first, uint32_t last, uint8_t* cells) override;
  bool command_enabled(int id) override { return !disabled.count(id); }
  void run_to(uint32_t address) override { runs.push_back("run " + std::to_string(address)); }
  void step_at_pc() override { runs.push_back("step"); }

  // An area of the map with its access bits.
  void add_area(uint32_t start, uint32_t end, int32_t access = 1);

  std::vector<uint8_t> memory;
  // Reads past this fail with the error given (267: outside the map).
  uint32_t readable_end = 0xFFFFFF;
  uint32_t read_error = 1000;
  bool busy = false, guarded = false;
  std::vector<map_area> areas;
  std::map<uint32_t, int> breaks;  // 1 enabled, -1 disabled
  int32_t break_kind = 1;
  bool pc_known = true;
  uint32_t pc = 0;
  bool scope_known = false;
  uint32_t scope = 0;
  std::map<uint32_t, uint8_t> coverage;
  std::set<int> disabled;
  std::vector<std::string> runs;
  // Every read asked of the target: address and count.
  std::vector<std::pair<uint32_t, uint16_t>> reads;
};

}  // namespace fixture
