#include "debugger/core/interp/interpreter.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "debugger/core/interp/batch_runner.h"
#include "debugger/core/interp/command_output.h"
#include "debugger/core/interp/typed_text.h"
#include "debugger/core/object/core.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/command/builtins.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/command/expand.h"
#include "debugger/engine/command/lookup.h"
#include "debugger/engine/command/qualifiers.h"
#include "debugger/engine/commands/handler_map.h"
#include "debugger/engine/commands/permissions.h"
#include "debugger/engine/commands/permissions_gate.h"
#include "debugger/engine/commands/run_operations.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/tokens/tokens.h"

namespace {

inline constexpr uint32_t kErrCommandName = 1;
inline constexpr int kLookupBase = 0x100000;
inline constexpr int kOpensBlock = 1, kCallsMacro = 2;
inline constexpr int kEndsSource = -2, kCancelled = -3;
inline constexpr unsigned char kBlockEnd = 0xFF;

int refuse(uint32_t error) {
  err_push(error);
  return -1;
}

bool blank(char c) { return c == ' ' || c == '\t'; }

// The texts a macro call passes: what follows the name, split at the
// commas outside strings and braces, each without its surrounding blanks
// (nothing between two commas is an empty text).
std::string macro_parameters(const char* after_name) {
  std::string block;
  const char* p = after_name;
  while (blank(*p)) ++p;
  while (*p) {
    const char* end = tok_skip_expression(p, ",");
    const char* last = end;
    while (last > p && blank(last[-1])) --last;
    block.append(p, static_cast<size_t>(last - p));
    block += '\0';
    if (!*end) break;
    p = end + 1;
    while (blank(*p)) ++p;
    if (!*p) block += '\0';  // a trailing comma leaves one more, empty
  }
  block += static_cast<char>(kBlockEnd);
  return block;
}

}  // namespace

CCmdInterpreter::CCmdInterpreter() {
  cmd_tables_install(cmd_default_tables());
  for (int32_t code = 1; code < kCodeLimit; ++code) handlers_[static_cast<size_t>(code)] = cmd_handler_for(code);
}

int CCmdInterpreter::Init(int announce) {
  if (announce) DebCommandOutput(kOutNewSession, "");
  return 0;
}

void CCmdInterpreter::SetHandler(int32_t code, CmdHandler handler) {
  if (code <= 0 || code >= kCodeLimit) return;
  handlers_[static_cast<size_t>(code)] = handler;
}

int CCmdInterpreter::run_macro_line(const char* line) {
  char name[kTokWordRoom];
  const char* start = line;
  while (blank(*start)) ++start;
  const char* after = tok_get_word(name, start);
  char rest[kCmdLineLength + 1];
  std::snprintf(rest, sizeof rest, "%s", after);
  if (cmd_expand_args(rest) != 0) return -1;
  // A comment after the arguments is none of them.
  rest[tok_command_end(rest) - rest] = 0;
  const std::string block = macro_parameters(rest);
  CDebCore* core = DebGetCore();
  if (!core) return refuse(kErrCommandName);
  return core->batch_runner().RunMacro(name, static_cast<int32_t>(block.size()), block.data(), *this);
}

int CCmdInterpreter::Parse(const char* text, int32_t* code, cmd_args* args) {
  *code = -1;
  // The line is the command window's: never longer than its 2048
  // characters.
  char line[kCmdLineLength + 1];
  std::snprintf(line, sizeof line, "%s", text ? text : "");
  if (DebGetMainWnd()) {
    if (!DebCommandWindowOpen()) DebCommandEnded();
    DebCommandOutput(kOutEcho, line);
  }
  // The line as typed is echoed; the engine reads it in the program's code.
  std::snprintf(line, sizeof line, "%s", DebTypedInProgramCode(line).c_str());
  switch (cmd_expand_first_word(line)) {
    case kOpensBlock: {
      CDebCore* core = DebGetCore();
      if (!core || !core->batch_runner().HasSource()) return refuse(kErrCommandName);
      return core->batch_runner().RunBlock(line, *this);
    }
    case kCallsMacro: return run_macro_line(line);
    default: break;
  }
  const int c = cmd_line_prepare(line, run_target_running(), cmd_rtos_support(), args);
  if (c < 0) return -1;
  *code = c;
  return 0;
}

int CCmdInterpreter::Dispatch(int32_t code, cmd_args* args) {
  if (code == 0 || code == -1) return 0;
  const CmdHandler handler = code > 0 && code < kCodeLimit ? handlers_[static_cast<size_t>(code)] : nullptr;
  const int result = handler ? handler(args) : refuse(kErrCommandName);
  cmd_args_free(args);
  return result;
}

int CCmdInterpreter::LookupCode(const char* text) {
  char line[kCmdLineLength + 1];
  std::snprintf(line, sizeof line, "%s", text ? text : "");
  const int code = cmd_lookup(line);
  if (code > 0) return code + kLookupBase;
  DebShowPendingMessages();
  return -1;
}

int CCmdInterpreter::Execute(const char* line) {
  ++busy_;
  cancelled_ = 0;
  int32_t code = -1;
  cmd_args args;
  int result = Parse(line, &code, &args);
  if (result == 0) result = Dispatch(code, &args);
  builtin_set_errnum(err_count() > 0 ? err_number_at(0) : 0);
  DebShowPendingMessages();
  if (CDebCore* core = DebGetCore()) core->window_list().RefreshAll(-1);
  --busy_;
  DebCommandEnded();
  if (cancelled_) {
    result = kCancelled;
    cancelled_ = 0;
  }
  return result == kEndsSource || result == kCancelled ? result : 0;
}
