// The routines that stand for pre-decoders and executors that are not
// part of the simulator yet. Each ends the run at the instruction with the
// general stop (reported as cause 17), so a program that reaches one stops
// cleanly where it did.
#pragma once

#include <cstdint>

#include "targets/wv513f3/machine.h"

namespace wv513f3 {

// The general stop at the current instruction's address; does not return.
[[noreturn]] void stop_at_placeholder(Machine& m);

void predecode_placeholder(Machine* m, DecodedInsn* entry, const OpcodeRecord* record, uint32_t byte);
uint32_t execute_placeholder(Machine* m, DecodedInsn* entry);

}  // namespace wv513f3
