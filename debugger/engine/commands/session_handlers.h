// Procedure files, QUIT, EXIT, INITIALIZE and RESET, and the two entries
// the interpreter calls for a line that opens a control block or calls a
// macro.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct cmd_args;

int cmd_batch(const cmd_args* args);
int cmd_quit(const cmd_args* args);
int cmd_exit(const cmd_args* args);
int cmd_initialize(const cmd_args* args);
int cmd_reset(const cmd_args* args);

// The line opens IF, WHILE or REPEAT: its block runs from the procedure
// file or macro that holds it.
int cmd_batch_block(const char* line);
// The line's first word names a macro: it runs with the rest of the line
// as its arguments; 0 and nothing done when no macro has that name.
int cmd_macro_call(const char* line);

// A parameter block: each text with its terminator, then one byte 0xFF.
std::string param_block_of(const std::vector<std::string>& texts);
