// The integer run-time routines whose bodies a FLASH chip's assembly
// source holds itself.
#pragma once

#include <string_view>

namespace cc {

struct CcRun;
struct PudRec;

// One of the ten routines written into the file under FLASH.
bool s_flash_routine(std::string_view name);
// Writes the routine's body in the code section of `last_proc` (the
// procedure the per-procedure steps handled last; none for a file without
// procedures), with its own range of code labels.
void s_flash_body(CcRun& run, std::string_view name, const PudRec* last_proc);

}  // namespace cc
