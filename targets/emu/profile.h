// What tells the members of the emulator family apart where they share
// the one emulator layer: each module defines profile() once (its
// profile.cpp), and the layer's areas ask it where a member differs.
// Members that differ in a whole area link their own source for it in
// place of the layer's.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

namespace emu {

// The communication maxima of one device type.
struct ComMaxima {
  int device_type;
  int send;
  int receive;
};

struct Profile {
  // The emulator code the monitor environment's first unit must carry,
  // which WvdiEnvGetMonitorID answers and the map's block size follows.
  int32_t emulator_code;
  int usb_product_id;
  const ComMaxima* com_maxima;
  int com_maxima_count;
  // Go tells the real-time monitor to refresh its windows first (0x3B).
  bool realtime_monitor;
  // The first word of the timer record after a read.
  uint32_t timer_first_word;
  // Breaks are refused while the program runs (1028), not sent.
  bool breaks_refused_while_running;
  // Whether an ordinary hardware break lies in the member's break map;
  // one outside takes the hardware-break list. Null: every ordinary
  // break is the emulator's own (form 0x81).
  bool (*in_break_map)(const DebBreakRecord& record);
  // The watch voltage goes out as command 0x13 (else it is only kept).
  bool watch_volt_sent;
  // The event comparators and the sequencer levels. Without them every
  // event and sequencer operation answers at once, nothing sent.
  bool events;
  // The RAM checker's sampled channels; without it the same.
  bool ram_checker;
  // The trigger and power-on debug settings are the emulator's; without
  // them each is refused as not offered.
  bool trigger_settings;
  // The trace filter's end address goes out complemented within 24 bits.
  bool trace_filter_end_complemented;
  // The emulator measures performance sections. Without it the settings
  // are only kept, the results read as none, and the status comes from
  // the run state and the trace status alone.
  bool performance_sections;
  // The payload of a parallel-port memory write (room for 8 + 64 KiB);
  // its length, or -1 with the reasons pushed. Null: the poll byte alone.
  int (*parallel_write_payload)(const deb_addr* address, int32_t size, int32_t count, const uint8_t* data,
                                uint8_t* out);
};

const Profile& profile();

}  // namespace emu
