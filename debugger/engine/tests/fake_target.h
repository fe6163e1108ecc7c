// A fake target module for the engine's tests: the exports the engine
// calls, answering from a small state the tests set up and logging each
// call, bound through the debugger's binder as a loaded module would be.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "targets/iface/records.h"

namespace fake {

struct Target {
  int32_t debug_type = 1;  // 0 emulator, 1 simulator, 2 monitor
  int32_t monitor_id = 0;
  int32_t chip = 0;
  int32_t arch[12] = {};
  std::vector<std::string> log;

  // Registers by target number; the read-all layout of the simulators.
  uint32_t regs[64] = {};
  int read_alls = 0;

  std::vector<uint8_t> memory = std::vector<uint8_t>(1 << 24);
  int32_t read_count = 1032, fill_count = 0x8000, move_count = 0x8000, compare_count = 0x8000, search_count = 0x8000;

  // Breaks: the answer of a set by its call's order (0 when not given).
  std::function<int32_t(const char* name, const DebBreakRecord& r)> break_answer;
  int32_t soft_max = 0xFFFF, dbreak_max = 0xFFFF;
  int32_t code_event_max = 4, data_event_max = 4;
  std::set<int32_t> code_events, data_events;
  uint32_t event_address = 0;  // the address an event read gives
  int32_t fpga = 0;            // the emulator's capability bits
  int32_t refused_data_event = 0;  // a data event of this number is refused
  uint32_t last_event[40] = {};    // the record of the last code or data event set
  // The analysis words a set stores and a read gives back; the monitor
  // information's second word; the RAM checker's channels (address, size;
  // -1 unused), every set and cancel logged; the pass counts by pair.
  int32_t trig_mode = 0, break_mode = 0;
  uint16_t seq_delay = 0;
  int32_t monitor_info1 = 0;
  std::vector<std::pair<uint32_t, int32_t>> ram_channels = std::vector<std::pair<uint32_t, int32_t>>(4, {0, -1});
  std::map<int32_t, uint32_t> pfm_counts;
  // The level sequencer of the base family: the transitions of each level
  // (nine words each) as SeqSet left them, the status, the two latches
  // (from, to; both 0 unset) and their times (high, low).
  std::map<int32_t, std::vector<std::vector<uint32_t>>> seq_levels;
  int32_t seq_status = 0;
  uint32_t latches[3][2] = {};
  uint32_t latch_times[3][2] = {};

  // Runs: the status records the reads give in turn; the last one stays.
  std::deque<WvdiExecStatus> statuses;
  WvdiExecStatus status{};
  int32_t step_go = 0, step_over = 0;
  std::deque<int32_t> open_results;
  // Instruction lengths by first byte (1 when not given).
  int32_t lengths[256] = {};
  bool decoder = false;  // instruction texts too
  // The transfer length a download is cut by.
  int32_t send_length = 0x420;
  // The length a coverage save reads by.
  int32_t receive_length = 0x420;
  // The execution timer, its scale and the run mode.
  WvdiTimerRecord timer{};
  int32_t timer_scale = 0;
  int32_t run_mode = 0;
  bool no_timer = false;  // the clear answers 1284, not built in
  // The trace: the status record both status reads give, the event mode,
  // the multi-trace size exponent; every frame read is logged.
  uint32_t trace_status[16] = {};
  int32_t event_mode = 0;
  // What the target writes into the answer buffer of a message (command 2).
  std::string message_answer;
  bool event_mode_unreadable = false;  // the mode read answers -1
  int32_t multi_exponent = 0;
  // What every frame read gives in its time-stamp count and device status
  // words (left alone while 0).
  uint32_t frame_time = 0, frame_device = 0;
  int32_t trace_control = 0;
  int32_t ext_board = 0;  // the extended trace board
  // A raw frame read gives four bytes of its index; the read of this index
  // fails.
  int32_t ice_fail_index = -1000;
  // The target indexes a trace search finds, in order; every search is
  // logged with its condition.
  std::vector<int32_t> trace_hits;
  // Every trace filter sent (its ten words) and the answer of each.
  std::vector<std::vector<uint32_t>> filters;
  int32_t filter_answer = 0;
  int32_t pfm_answer = 0;  // of every performance-trigger call
  // The emulator settings: the break map's table and the answer of the
  // power-on debug switch.
  WvdiMapRecord break_map[4] = {};
  int32_t power_on_answer = 0;
  // The performance measurement's time record; every search is logged and
  // answers 3 passes.
  uint32_t pfm_time[16] = {};
  // The memory map: the areas a read gives, the guard state and the
  // emulator's counts; every set and clear is logged.
  std::vector<WvdiMapRecord> map_areas;
  int32_t map_guard = 1;
  int32_t map_eml_max = 0, map_user_max = 0, map_eml_count = 0, map_user_count = 0;
  // Coverage: the areas the target holds, whether a range can be
  // measured, the answers of the area sets in turn (0 once they run
  // out), the packed byte of each address pair (by even address) and the
  // covered count a count read gives.
  std::vector<deb_addr_range> cov_areas;
  bool cov_measurable = true;
  std::deque<int32_t> cov_set_answers;
  std::map<uint32_t, uint8_t> cov_packed;
  int32_t cov_count = 0;
  int32_t cov_memory_mode = 0;  // the coverage memory's mode read
  // Interrupts: each request's level; levels below ilm are accepted.
  std::map<int32_t, int32_t> irq_levels;
  int32_t ilm = 7;
  // A write that starts at this address fails.
  uint32_t write_fail_at = 0xFFFFFFFF;
  // A write of this target register number fails.
  int32_t reg_write_fail = -1;
  // A raw frame is logged with its bytes and answered with these.
  std::vector<uint8_t> frame_reply;
};

Target& target();

// Binds the fake as the target module, every export but the ones named.
void bind(const std::set<std::string>& without = {});
// The engine's state as at load.
void reset_engine();
// The log entries that start with prefix, joined with "; ".
std::string calls(const std::string& prefix = "");

// A status record of a stop.
WvdiExecStatus stopped(uint32_t at, int32_t cause, uint32_t data = 0);
WvdiExecStatus executing(uint32_t at);

}  // namespace fake
