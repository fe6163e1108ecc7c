// The rewriting of a command line before its arguments are parsed: the
// first word (an alias, a control word, a macro call), then the argument
// text (variables, the parameters of a running macro or batch file).
#pragma once

#include <cstdint>

struct MacroInstance;

// The control words of the batch language: "IF" 1 ... "QUIT" 69; 0 for
// any other word (exact, case ignored).
int ctl_word_code(const char* word);

// 0 an ordinary line, 1 a line opening a control block, 2 a macro call.
// An alias in first place is replaced once, in place; line holds 2049
// bytes.
int cmd_expand_first_word(char* line);
// Expands text (2049 bytes) in place; 0 or -1.
int cmd_expand_args(char* text);
// Writes the expansion of text to out, never past end (the terminator
// included); 0 or -1.
int cmd_expand_text(const char* text, char* out, char* end);

// The parameters of the running source.
int param_context_set(MacroInstance* macro, const char* values);
void param_context_clear();
int param_index(const char* list, const char* word);
const char* param_value_at(const char* block, int index);
const char* param_count_text(const char* block);

// Opening a target: every macro freed, the alias and variable tables
// emptied, the parameter context cleared.
void cmd_state_reset_on_open();
