// What one operand adds to an operation's definition, reference and
// complete-definition vectors, by the kind of its object; the busy-on-entry
// set of a block and the busy counts over compiler variables; and the two
// constant services of the general optimiser.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct GenRec;
struct OudRec;
struct PudRec;
struct IrRecord;
struct VarRec;
struct PrgRec;
struct CntRec;
struct BvdRec;
struct OperandDesc;

// The class of an operand object's kind (the 128-entry table).
enum OperandClass : uint8_t {
  kOcNone = 0, kOcVar = 1, kOcPrg = 2, kOcBxd = 4, kOcAxd = 5, kOcExd = 6, kOcAad = 8, kOcTed = 10,
  kOcSzd = 12, kOcSfd = 13, kOcRrf = 15, kOcGpl = 17, kOcCtd = 18, kOcError = 255,
};
OperandClass operand_class(unsigned kind);

void AddOperandBits(CcRun& run, const GenRec* g, const OperandDesc& d, BvdRec* def, BvdRec* ref, BvdRec* exact);
// Marks v's id in the vector (the incomplete flag without one).
void MarkVar(VarRec* v, BvdRec* x);
void AddVarBits(CcRun& run, const OperandDesc& d, VarRec* v, BvdRec* def, BvdRec* ref, BvdRec* exact);
void AddPrgBits(CcRun& run, const OperandDesc& d, PrgRec* p, BvdRec* def, BvdRec* ref, BvdRec* exact);

// out = (ref | box) & ~dbr of the block.
void BusyOnEntry(CcRun& run, const OudRec* b, BvdRec* out);
// Compiler variables of the class (0 integer and logical, 1 floating)
// with an id in the vector; with print each is listed.
int CountBusy(CcRun& run, const BvdRec* v, const PudRec* pud, int cls, bool print);
int CountBusyOnEntry(CcRun& run, const PudRec* pud, const OudRec* b, int cls);
int CountBusyOnExit(CcRun& run, const PudRec* pud, const OudRec* b, int cls);
void PrintBusyOnEntry(CcRun& run, const PudRec* pud, const OudRec* b, int cls);
void PrintBusyOnExit(CcRun& run, const PudRec* pud, const OudRec* b, int cls);

// i1, i2 and i4 constants: the value; others 0 zero, -1 not above zero,
// 1 one, 2 above one.
int32_t ConstClass(CcRun& run, const CntRec* c);
// The front end's fold after converting both to the type (the second to
// i4 for operation 24); none when a conversion loses or the fold fails.
CntRec* FoldConverted(CcRun& run, unsigned op, unsigned type, const CntRec* a, const CntRec* b);

}  // namespace cc
