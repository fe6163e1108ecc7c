// What every command handler shares: its form, its results and the unit
// qualifier codes it tests after the interpreter's translation.
#pragma once

#include <cstdint>
#include <span>

struct cmd_args;

// A handler's results. Any other value a service returned is passed on.
inline constexpr int kCmdDone = 0;
inline constexpr int kCmdFailed = -1;  // the errors are on the error stack
inline constexpr int kCmdStop = -2;    // QUIT, or a listing the user aborted
inline constexpr int kCmdAborted = -3;

// BYTE, WORD and LONG as the handlers see them.
inline constexpr uint16_t kQualByteUnit = 4096;
inline constexpr uint16_t kQualWordUnit = 4097;
inline constexpr uint16_t kQualLongUnit = 4098;

// Reads the record only: the interpreter frees it as soon as the handler
// returns.
using CmdHandler = int (*)(const cmd_args* args);

struct CommandHandlerRow {
  int32_t code;
  CmdHandler handler;
};
