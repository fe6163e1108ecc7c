// Procedure files and macros as the console host runs them: a stack of
// running sources (procedure files, at most eight open, and macro runs,
// at most eight), each line run as a typed line, its parameters current
// while it runs, and the control blocks of a source read from it.
#pragma once

#include <cstdint>
#include <string>

namespace dbgrun {

// The parameters of the host's own input (its --param values), current
// whenever no procedure file or macro runs.
void params_set_base(const std::string& block);

int run_batch_file(const char* path, int32_t block_length, const char* block, int32_t minimise);
int run_control_block(const char* line);
int run_macro(const char* name, int32_t block_length, const char* block);

// A procedure file or a macro runs.
bool in_batch_or_macro();
// The path (device and inode compared) is a procedure file that runs.
bool is_running_batch_file(const char* path);

void set_batch_step(int32_t on);
int32_t batch_step();

}  // namespace dbgrun
