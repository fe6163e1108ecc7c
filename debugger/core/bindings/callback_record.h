// The debugger's callback record handed to the target module at binding:
// the break table, the register table's first slot, the error table in
// the error stack's order, the progress table, the debug-information
// slots, and the port table as it answers while no port, interrupt or
// timer is simulated. The map-change and output slots stay empty until
// their services exist (a target then gets -1 from them); the spare word
// is null.
#pragma once

#include "targets/iface/records.h"

namespace dbg {

// Fills the record and its tables (the same contents at every binding)
// and returns it.
const DebuggerCallbackTables& fill_callback_record();

// The session's port simulation the port table forwards to (its empty
// slots answer as no simulation does); null: no simulation.
void set_port_simulation(const DebPortCallbacks* session);

}  // namespace dbg
