// The integer run-time routines whose bodies the FLASH chip flag writes
// into the assembly source.
#pragma once

namespace cc {

struct CcRun;

// Whether the library number's routine has a body of its own (DIVW ...
// MODUL, LOADSPB and the five MEMCPYFF numbers).
bool s_library_has_body(int number);

// Selects the routine's code section and writes its label and body.
void s_library_body(CcRun& run, int number);

}  // namespace cc
