// Whole-unit passes between the optimiser's stages: the operation-flag
// normalisation, the removal of internal procedures nothing refers to,
// and the re-analysis after a stage that rewrote the flow (the vector
// reset, the control-flow re-run and the data-flow re-collection).
#pragma once

namespace cc {

struct CcRun;
struct GenRec;
struct PudRec;
struct OudRec;

void NormaliseOperationFlags(CcRun& run);
void MarkNoReturnCall(CcRun& run, OudRec* block, GenRec* call, PudRec* pud);
void MarkUnitReferences(CcRun& run);
void MarkProcReferences(CcRun& run, PudRec* pud);
void RemoveDeadProcedures(CcRun& run);
void UnlinkProcedure(CcRun& run, PudRec* pud);
void ResetDataFlowVectors(CcRun& run);
void RedoControlFlow(CcRun& run);
void RedoDataFlow(CcRun& run);

}  // namespace cc
