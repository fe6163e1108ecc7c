// The value display's state between the parts of one command, and the
// display type of a symbol's description at a derivation position.
#pragma once

#include "debugger/engine/symbols/symbol_info.h"

struct cmd_args;

struct ExamState {
  int radix = 16;
  bool radix_given = false;
  int depth = 0;
  // Walking members or elements: values come from memory by type.
  bool member_walk = false;
  int last_size = 0;
};
ExamState& exam_state();

int exam_display_type_of(const SymbolInfo& d, int position);

int cmd_examine(const cmd_args* args);
int cmd_enter(const cmd_args* args);
