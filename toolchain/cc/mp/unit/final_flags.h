// The optimiser's last stage over the unit: compiler variables of a
// floating type go back to variables (the code generator keeps floats in
// variables, and a promoted one takes back the record it had), and a
// counted loop whose start passes its test is entered at its top.
#pragma once

namespace cc {

struct CcRun;
struct IrRecord;
struct MemRefRec;
struct OudRec;
struct PrgRec;
struct PudRec;
struct VarRec;

void SetFlagsForUnit(CcRun& run);
// The variable that stands for a floating compiler variable of the
// procedure, made on the first call and taken off the procedure's list
// of compiler variables.
VarRec* FloatTempToVar(CcRun& run, PrgRec* prg, PudRec* pud, unsigned type);
void UnlistTemp(PrgRec* prg, PudRec* pud);

// The id an access is known by: its own, else its index variable's.
int AccessId(const MemRefRec* access);
// The blocks from first on, each operation's operands by serial, on the
// diagnostic output.
void DumpBlocks(const OudRec* first);
// mp_subdump bit for the block dump.
inline constexpr int kSubdumpBlocks = 0x20;

}  // namespace cc
