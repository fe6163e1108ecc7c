// Procedure files, QUIT, EXIT, INITIALIZE and RESET.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct cmd_args;

int cmd_batch(const cmd_args* args);
// The file BATCH runs for a name as typed: ".prc" added when the name has
// no extension (before it is made absolute to the current directory).
std::string batch_file_name(const char* name);
int cmd_quit(const cmd_args* args);
int cmd_exit(const cmd_args* args);
int cmd_initialize(const cmd_args* args);
int cmd_reset(const cmd_args* args);

// A parameter block: each text with its terminator, then one byte 0xFF.
std::string param_block_of(const std::vector<std::string>& texts);
