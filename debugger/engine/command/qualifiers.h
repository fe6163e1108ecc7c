// The head of a command line: its command code, the qualifiers by group
// and the argument descriptor they select.
#pragma once

#include <cstdint>

#include "debugger/engine/command/cmd_records.h"

inline constexpr int kCmdQualifierSlots = 16;
inline constexpr int kCmdLineLength = 2048;

// The parser's state of one parse: overwritten by every parse.
struct CmdParseState {
  uint32_t code = 0;
  int16_t group_count = 0;
  uint16_t quals[kCmdQualifierSlots] = {};
};
CmdParseState& cmd_parse_state();

struct CmdHead {
  uint32_t code = 0;
  const cmd_syntax* row = nullptr;
  const uint32_t* descriptor = nullptr;  // the command's, or the chosen alternative's
  const char* args = nullptr;            // the text after the qualifiers
};

// Reads the command words and the qualifiers of line (already cut at its
// statement end), choosing the alternative syntax; 0, or -1 after pushing
// the error. The qualifiers stand in cmd_parse_state().
int cmd_parse_head(const char* line, CmdHead* head);
