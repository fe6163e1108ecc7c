// The trace buffer as the debugger pages through it: the status read,
// the raw frame cache filled a block per transaction, and the frames
// decoded into the debugger's records.
#include "targets/emu/command.h"
#include "targets/emu/e2/analysis.h"
#include "targets/emu/state.h"

using namespace emu;
using namespace emu::e2;

void emu::e2::trace_reset_cache() {}
