// The debugger's callback record handed to the target module at binding:
// the break table, the register table, the error table in the error
// stack's order, the output and progress tables, the debug-information
// slots with the map change, and the port table as it answers while no
// port, interrupt or timer is simulated. The spare word is null.
#pragma once

#include "targets/iface/records.h"

namespace dbg {

// Fills the record and its tables (the same contents at every binding)
// and returns it.
const DebuggerCallbackTables& fill_callback_record();

// The session's port simulation the port table forwards to (its empty
// slots answer as no simulation does); null: no simulation.
void set_port_simulation(const DebPortCallbacks* session);

// What the session does for the output slots and the monitor download's
// progress, and what a map change sets again besides the breaks (the
// port simulation). Null (or a null entry): the output goes nowhere, the
// download reports no abort, only the breaks are set again.
struct CallbackRecordServices {
  int32_t (*message)(const char* text);
  int32_t (*line)(const char* text);
  int32_t (*monitor_load)(int32_t count, int32_t wait, int32_t word);
  int32_t (*reapply_ports)();
};
void set_callback_services(const CallbackRecordServices* services);

}  // namespace dbg
