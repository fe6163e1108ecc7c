// The window rules of the final stage's sweeps A and B on machine
// registers, and the removal of bank prefixes before direct-page symbols.
#pragma once

namespace cc {

struct CcRun;
struct Mdtc;

void t_opt_DoubleXCHW(CcRun& run, Mdtc* s);
void t_opt_DelSameMOV(CcRun& run, Mdtc* s);
void t_opt_ChangeReg(CcRun& run, Mdtc* s);
void t_opt_ANDWtoAND(CcRun& run, Mdtc* s);
void t_opt_ADDLconst(CcRun& run, Mdtc* s);
void t_opt_CMPLconst(CcRun& run, Mdtc* s);
void t_opt_LoadMOVP(CcRun& run, Mdtc* s);
void t_opt_StoreMOVP(CcRun& run, Mdtc* s);

// Every statement of the procedure (bit 101 switches it off).
void t_remove_direct_page_prefixes(CcRun& run);

}  // namespace cc
