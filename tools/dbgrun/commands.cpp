#include "tools/dbgrun/commands.h"

#include <cstdio>
#include <cstring>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/builtins.h"
#include "debugger/engine/command/cmd_tables.h"
#include "debugger/engine/command/expand.h"
#include "debugger/engine/command/name_tables.h"
#include "debugger/engine/command/qualifiers.h"
#include "debugger/engine/commands/handler_map.h"
#include "debugger/engine/commands/permissions.h"
#include "debugger/engine/commands/permissions_gate.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "tools/dbgrun/directives.h"

namespace dbgrun {
namespace {

inline constexpr uint32_t kErrCommandName = 1;
// A macro that calls itself would never end: deeper calls are refused.
inline constexpr int kMacroDepth = 16;

int macro_depth = 0;

// The call values of a macro line: the texts after its name, split at ",".
std::string macro_values(const char* line) {
  while (*line == ' ' || *line == '\t') ++line;
  while (*line && *line != ' ' && *line != '\t') ++line;
  std::string block;
  const char* p = line;
  while (*p == ' ' || *p == '\t') ++p;
  while (*p) {
    const char* comma = std::strchr(p, ',');
    std::string v = comma ? std::string(p, size_t(comma - p)) : std::string(p);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.pop_back();
    block.append(v.c_str(), v.size() + 1);
    if (!comma) break;
    p = comma + 1;
    while (*p == ' ' || *p == '\t') ++p;
  }
  block += '\xFF';
  return block;
}

bool run_macro(const char* line) {
  char word[64] = {};
  std::sscanf(line, " %63[^ \t]", word);
  if (macro_depth >= kMacroDepth) {
    say("? macros nested too deep");
    return false;
  }
  MacroInstance* m = macro_instance_new(word);
  if (!m) return true;
  const std::string values = macro_values(line);
  ++macro_depth;
  bool ok = true;
  char body_line[kCmdLineLength + 1];
  while (macro_instance_next_line(m, body_line)) {
    param_context_set(m, values.c_str());
    ok = run_command(body_line) && ok;
  }
  param_context_clear();
  --macro_depth;
  macro_instance_free(m);
  return ok;
}

}  // namespace

namespace {

bool run_command_line(const std::string& text) {
  if (!cmd_installed_tables()) cmd_tables_install(cmd_default_tables());
  char line[kCmdLineLength + 1];
  std::snprintf(line, sizeof line, "%s", text.c_str());
  switch (cmd_expand_first_word(line)) {
    case 1:
      // Control blocks run only inside a batch file.
      err_push(kErrCommandName);
      return true;
    case 2:
      return run_macro(line);
    default:
      break;
  }
  cmd_args args;
  const int code = cmd_line_prepare(line, exec_is_running(), cmd_rtos_support(), &args);
  if (code <= 0) return true;
  // A code without its handler yet is a command the host does not know.
  if (CmdHandler h = cmd_handler_for(code))
    h(&args);
  else
    err_push(kErrCommandName);
  cmd_args_free(&args);
  return true;
}

}  // namespace

bool run_command(const std::string& text) {
  const bool ok = run_command_line(text);
  // %ERRNUM of the next line reads what this one left.
  builtin_set_errnum(err_count() ? err_number_at(0) : 0);
  return ok;
}

}  // namespace dbgrun
