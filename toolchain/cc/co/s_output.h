// The assembly source's lines, its section state and what the data output
// keeps while it writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cc {

struct CcRun;
struct IrRecord;
struct PudRec;

struct OutputState {
  // Filled by the frame and data writers as they go.
  std::string module_name;
};

// A directive or instruction line: tab, mnemonic, and with operands a tab
// and the formatted operands.
void s_put(CcRun& run, const char* mnemonic, const char* format = nullptr, ...)
    __attribute__((format(printf, 3, 4)));
// A line from column 0.
void s_put_line(CcRun& run, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The file frame.
void s_file_header(CcRun& run);
void s_file_end(CcRun& run);
void s_section(CcRun& run, int number, const IrRecord* object, const PudRec* proc);

}  // namespace cc
