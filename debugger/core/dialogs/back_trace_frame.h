// The trace frame the code windows mark while the back-trace dialog is
// open: the address of the record the trace window's back-trace display
// selects.
#pragma once

#include <cstdint>

// The trace window's questions: its display mode in the value, and the
// selected record's address.
inline constexpr int32_t kQueryTraceMode = 22, kQueryTraceFrameAddress = 19;

// True with the address while the back-trace dialog is open, the trace
// window shows a display other than modes 4 and 6 and it has a record
// selected.
bool DebBackTraceAddress(uint32_t* out);
