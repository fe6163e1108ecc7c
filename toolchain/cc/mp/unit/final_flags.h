// The optimiser's last stage over the unit: compiler variables of a
// floating type go back to variables (the code generator keeps floats in
// variables, and a promoted one takes back the record it had).
#pragma once

namespace cc {

struct CcRun;
struct IrRecord;
struct PrgRec;
struct PudRec;
struct VarRec;

void SetFlagsForUnit(CcRun& run);
// The variable that stands for a floating compiler variable of the
// procedure, made on the first call and taken off the procedure's list
// of compiler variables.
VarRec* FloatTempToVar(CcRun& run, PrgRec* prg, PudRec* pud, unsigned type);
void UnlistTemp(PrgRec* prg, PudRec* pud);

}  // namespace cc
