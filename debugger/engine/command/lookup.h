// Finding the command of a line: verb words by unique prefix, the pair of
// verbs that names a command, and the qualifiers a command allows.
#pragma once

#include <cstdint>

#include "debugger/engine/command/cmd_records.h"

// The verb code of a word: an exact match at once, else the only row the
// word begins; 0 when none or ambiguous (so an empty word gives 0).
int16_t cmd_verb_lookup(const cmd_word* verbs, const char* word);
// The command code of (second, first), or 0.
uint32_t cmd_pair_lookup(const cmd_pair* commands, int16_t second, int16_t first);
// The qualifier code of a word among the allowed ones (the qualifier table
// walked in row order, prefixes as for verbs), its group in *group; 0 when
// not found or ambiguous.
int16_t cmd_qual_lookup(const char* word, const cmd_qual_allow* allowed, int32_t* group);
// 0 for an empty or comment line, the command code of its words, or -1
// after pushing error 1.
int cmd_lookup(const char* line);
// The command code of the words at line, the position after them in
// *after; 0 when they name no command.
uint32_t cmd_read_command_words(const char* line, const char** after);
