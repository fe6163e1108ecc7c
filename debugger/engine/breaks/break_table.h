// The break functions a target module calls through the callback record,
// the breaks on the program's reset entry, and the break-event numbers of
// the built-in functions.
#pragma once

#include <cstdint>

#include "targets/iface/records.h"

// 1 only on emulator 336 when a code break is set at the address and it is
// an enabled hardware break or a run-control break shares the address.
int32_t brk_test_address(const deb_addr* address);
// The table's set, cancel and run-control set, given a target record.
int32_t brk_table_set(const DebBreakRecord* record);
int32_t brk_table_cancel(const DebBreakRecord* record);
int32_t brk_table_set_run_control(const DebBreakRecord* record, int32_t kind);

// The breaks around a run from a reset to the program's entry.
int brk_reset_entry_set();
int brk_reset_entry_clear();

// The event number of a break and of a trace trigger for the built-ins:
// -1 unless the target is the emulator of model 328.
int32_t brk_event_number(int32_t n);
int32_t trigger_event_number(int32_t n);
// -1 on a simulator, 0 elsewhere.
int brk_tif_supported();
