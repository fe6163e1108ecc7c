// The built-in variables and functions of %-references: a table of rows
// by name, each function reading its own arguments from the line.
#pragma once

#include <cstdint>

// The row of a name (case ignored); when none and next is "(", the row of
// the name with "(" appended; -1 when absent.
int builtin_lookup(const char* name, char next);
// Runs row: *cursor stands after the name and moves past what it read;
// the result is written at *out (never past end) and *out moves past it.
// 0, or non-zero with its error pushed.
int builtin_run(int row, const char** cursor, char** out, char* end);
// The number the previous command left, for %ERRNUM.
void builtin_set_errnum(uint32_t number);
