// The lowering of a procedure's IR statements into machine-description
// trees, block by block.
#pragma once

#include <cstdint>

namespace cc {

struct CcRun;
struct GenRec;
struct TempRecord;
struct PendingSetup;

struct CoLowerState {
  TempRecord* temps = nullptr;        // the held-back temporaries of the current block
  TempRecord* free_temps = nullptr;
  PendingSetup* pending = nullptr;    // argument set-ups waiting for their call's statement
  PendingSetup* free_pending = nullptr;
  int32_t out_args = 0;      // the outgoing-argument byte count of the current call
  int32_t max_out_args = 0;  // of the procedure
  int32_t max_refs = 0;
  int32_t max_pseudo = 0;
};

// BE1: lowers every block of the current procedure.
void o_main(CcRun& run);

// The run-time library routine an IR statement is lowered to, -1 for
// none; and the inline routine a called name stands for, -1 for none.
int o_library_number(CcRun& run, const GenRec* statement);
int inline_routine_number(CcRun& run, const char* name, int length);
// The name of an inline routine for the dumps, none when the number
// names none.
const char* inline_routine_name(int number);

}  // namespace cc
