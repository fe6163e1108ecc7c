// Reading the whole module: header, module tables, program part (whose
// code sections are checked as their data completes) and debug part.
#pragma once

#include <cstdio>

#include "toolchain/stbycheck/records.h"
#include "toolchain/stbycheck/run_state.h"

namespace stby {

// 0 when the module was read to its end record; non-zero for any reader
// or format error.
int stby_load_module(StbyRun& run, std::FILE* file, const char* name, int flags);

// The parts, each starting with the record the one before left current.
bool read_header(StbyRun& run, Records& records);
bool read_module_part(StbyRun& run, Records& records);
bool read_program_part(StbyRun& run, Records& records);
bool read_debug_part(StbyRun& run, Records& records);

// One body data record into the image of the current section.
void stby_put_section_data(StbyRun& run, uint32_t offset, const uint8_t* bytes, uint32_t count);
// Both scans (or the fetch-unit one alone) of the image as it stands.
void check_image(StbyRun& run);

}  // namespace stby
