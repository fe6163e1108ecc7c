// What the sources of Wd513e1 share among themselves: its commands carry
// no selector byte, its replies list 6-byte error entries, and it keeps
// run state of its own beside the layer's.
#pragma once

#include <cstdint>

#include "targets/emu/command.h"
#include "targets/emu/records.h"

namespace emu::e1 {

// A command of this firmware: the code, then parameters from offset 1
// (the layer's selector byte is the first parameter, left 0).
inline Command command(uint8_t code, int length) { return Command(code, 0x00, length); }
// A one-byte command, checked.
int send(uint8_t code);
// A two-byte command [code, value], checked.
int send(uint8_t code, uint8_t value);

// Pod byte 16: 64 KB map units and the internal bound 0xFC0000.
inline constexpr uint8_t kPod64K = 16;

// The run state this firmware's status and run commands keep beside the
// layer's (ExecState): the fresh-start flag and the pod byte of the open.
struct E1State {
  bool fresh_start = true;
  uint8_t pod = 0;
  bool session_opened = false;
  // The monitor-version record, read once a session.
  bool version_valid = false;
  // The execution count at the last status read.
  int32_t status_runs = 0;
};
E1State& state();

// The status read of WvdiExecReadStatusMCU; out may be null.
int read_status(WvdiExecStatus* out);

// The map's session state emptied (the open), the I/O and internal-RAM
// ranges (0x22), and the CPU memory configuration applied with the map.
void reset_map();
int send_ranges();
int apply_configuration();
// Before a go or a step over: the events of the current mode that take
// their data from memory are sent again.
int resend_current_value_events();
// The break number of a sequencer stop at a level (the event number);
// 0, or -1 with the reasons pushed.
int sequencer_break_number(int32_t level, int32_t* number);
// The address of data-list entry n (1-6); false when none is listed.
bool data_break_address(int32_t n, uint32_t* address);
// The break-map areas sent (0x56, then 0x81 with the coverage map
// attribute), and whether a range lies in them (the coverage areas).
int send_break_map_areas();
bool in_coverage_area(uint32_t start, uint32_t end);
int32_t coverage_map_attribute();
// The trace control command (0x70) with one value replaced, stored when
// the emulator took it: kind 0 the event-mode trace flag, 1 the break
// mode, 2 the buffer-full mode, 3 the control, 4 the start control.
int trace_control(int kind, int32_t value);
// The start control is 2 (the start flag of 0x45).
bool start_control_on();
// 0x45: resume (1) or suspend (0) the trace while the program runs.
int trace_resume(bool resume, bool start_flag);
int clear_trace();
// The performance mode sent again (0x90), and the enable flag set as
// Wvdi16PfmSetEnable sets it.
int resend_performance_mode();
int set_performance_enable(int32_t flag);
// The sequencer's levels sent again, or cleared in the emulator.
int resend_sequencer();
int clear_sequencer();
// The sequencer's cached hit counts dropped (the next read asks).
void forget_hit_counts();

// The parallel-port packet of a memory write: command 0x30 with the
// address, size index, unit count and the data (the profile's hook).
int parallel_write_payload(const deb_addr* address, int32_t size, int32_t count, const uint8_t* data, uint8_t* out);

// Memory as the layer's own reads give it (byte units), for the hooks and
// the event data.
int read_bytes(uint32_t address, uint8_t* out, int count);

}  // namespace emu::e1
