// The one interpreter of the command language: every line, typed, read
// from a procedure file or macro, or passed through the API, is echoed,
// classified (control statement, macro call or command), checked against
// the target's state, parsed and dispatched to its handler; then ERRNUM is
// set, the pending messages are shown and the windows refreshed.
#pragma once

#include <array>
#include <cstdint>

#include "debugger/engine/commands/handler.h"

struct cmd_args;
class CBatchRunner;

class CCmdInterpreter {
 public:
  CCmdInterpreter();
  ~CCmdInterpreter() = default;
  CCmdInterpreter(const CCmdInterpreter&) = delete;
  CCmdInterpreter& operator=(const CCmdInterpreter&) = delete;

  // With announce the command window is told that a new session begins.
  int Init(int announce);
  int Exit() { return 0; }

  // 0 to dispatch (code and args filled), -1 refused (errors pushed), or
  // the result of a control statement or macro call the line was.
  int Parse(const char* line, int32_t* code, cmd_args* args);
  // The handler's result; 0 for codes 0 and -1; -1 with error 1 for a code
  // without a handler. The record is freed in every case.
  int Dispatch(int32_t code, cmd_args* args);
  // The command code + 0x100000, or -1 (the messages shown) for a line
  // that names no command.
  int LookupCode(const char* line);
  // 0, -2 (the line ends the source it came from) or -3 (cancelled).
  int Execute(const char* line);

  void Cancel() { cancelled_ = 1; }
  // Non-zero while a line runs; lines a line runs (a procedure file)
  // keep the outer one busy.
  int IsBusy() const { return busy_ > 0 ? 1 : 0; }
  // Whether a macro or alias definition is being recorded.
  int IsRecording() const { return 0; }

  // A host's or a test's own handler for a code (null: none).
  void SetHandler(int32_t code, CmdHandler handler);

 private:
  static constexpr int32_t kCodeLimit = 256;
  int run_macro_line(const char* line);
  int busy_ = 0;
  std::array<CmdHandler, kCodeLimit> handlers_{};
  int cancelled_ = 0;
};
