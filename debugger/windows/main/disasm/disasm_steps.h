// The runs that the code windows start from a margin click, and the
// choice of a step's unit: source lines or instructions.
#pragma once

#include <cstdint>

// The question the source kind answers with its last display mode (0 the
// disassembly had the focus last, 1 mixed, 2 source only) in the query's
// value.
inline constexpr int32_t kQueryLastMode = 40;

// Runs the program until it reaches the address. While the target runs
// error 8707 is shown instead.
void DebRunToAddress(uint32_t address);
// One step from the program counter, in the unit the windows choose.
void DebStepAtPC();
// 1 when a step goes by source lines, 0 when by instructions.
int DebIsSourceStep();
// Makes DebIsSourceStep the execution thread's choice of a step's unit
// while a frame host can show windows.
void DebRegisterSourceStep();

