// The IDE as the ZIPC link's tests see it: the test program exports the
// common module's, the manager's and the debugger's functions under their
// own names, answering from one recorded state, so the binder finds them
// as it finds the real modules.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "debugger/core/menu/run_menu.h"

namespace zipc_test {

struct Symbol {
  uint32_t address = 0;
  int size = 0;
  int count = 0;
  std::string value;
  int is_signed = 0;
  int is_text = 0;
};

struct Query {
  int full_path;
  std::string name;
  std::string file;      // "-" for none
  std::string function;  // "-" for none
};

struct FakeIde {
  // Module slots: what UviCmnGetDLLInstance answers.
  void* manager = nullptr;
  void* debugger = nullptr;

  int debug_mode = 1;
  int debugger_kind = 1;
  int chip = 0;
  int debug_info = 1;
  int executing = 0;
  int32_t data_breaks[2] = {1, 0};
  std::string error_message;
  int error_display = 5;
  std::vector<int> error_display_sets;
  std::vector<std::string> output;
  std::vector<std::string> calls;
  std::array<std::string, 5> app_info = {"Kelvora", "5.1.0", "(C) Kelvora", "MERIDAX 513", "5.1"};
  const char* call_result = nullptr;
  std::string call_text;
  int refreshes = 0;
  uint32_t cycle_low = 0, cycle_high = 0;

  // Break lists by list type (1 code, 4 data, 8 events); numbers from 1.
  std::map<int, std::vector<DebBreakpointRecord>> breaks;
  std::map<int, int> last_number;
  std::vector<DebBreakpointRecord> set_calls;
  int set_result = 0;
  // Handles the debugger refuses to change.
  std::set<int> refused_numbers;
  std::vector<DebBreakpointRecord> events;
  std::vector<int> event_results;  // per SetEvent call, 0 after the list
  std::vector<std::array<int, 5>> transitions;
  int event_inits = 0, sequence_inits = 0;

  std::map<uint32_t, uint8_t> memory;
  std::set<uint32_t> bad_addresses;
  int memory_reads = 0;
  std::map<std::string, Symbol> symbols;
  std::map<uint32_t, std::string> names;
  std::vector<Query> queries;

  std::string project_dir;
  std::vector<std::string> paths, sources;
  std::vector<std::pair<std::string, std::vector<std::string>>> functions;

  // The access library's prototype calls.
  std::vector<std::string> vip_calls;
  int vip_value_size = 2;
  uint32_t vip_value = 0;
  int vip_result = 1;
  int vip_connected = 1;

  DebBreakpointRecord& add_break(int list, int type, int number, const char* text, int line = 0);
};

// The one IDE the exported functions answer from; a fresh one per test.
FakeIde& fake();
void reset_ide();

// The test program's own module handle and one without any of the names.
void* self_module();
void* foreign_module();

}  // namespace zipc_test
