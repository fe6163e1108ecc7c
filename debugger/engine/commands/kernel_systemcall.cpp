#include <cstdint>
#include <cstring>
#include <string>

#include "debugger/engine/call/call_command.h"
#include "debugger/engine/call/call_frame.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/commands/kernel_handlers.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/commands/run_operations.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/rtos/syscall_table.h"
#include "debugger/engine/text/strings.h"
#include "debugger/engine/tokens/tokens.h"

namespace {

inline constexpr uint32_t kErrSyntax = 3, kErrTooMany = 4, kErrTooFew = 5, kErrParameter = 6;
inline constexpr uint16_t kArgRest = 0x3200;
inline constexpr size_t kMostText = 2048;
inline constexpr int kParamSlots = 3;

bool blank(char c) { return c == ' ' || c == '\t'; }
void trim_right(std::string& s) {
  while (!s.empty() && (blank(s.back()) || s.back() == '\r' || s.back() == '\n')) s.pop_back();
}

// The call's parameters from the text after its "(": 0 with the values
// of the passed ones in param, else the pushed error's result.
int read_params(const char* p, const int32_t* kinds, int32_t* param) {
  for (int i = 0; i < kParamSlots && kinds[i] != kParamNone; ++i) {
    p = str_skip_blanks(p);
    const char* end = tok_skip_expression(p, ",");
    std::string text(p, static_cast<size_t>(end - p));
    const bool comma = *end == ',';
    p = comma ? end + 1 : end;
    if (text.empty()) {
      if (kinds[i] == kParamPassed) return err_push(kErrParameter);
      continue;
    }
    trim_right(text);
    // The last parameter written closes the list.
    if (!comma) {
      if (text.empty() || text.back() != ')') return err_push(kErrSyntax);
      text.pop_back();
      trim_right(text);
    }
    if (text.empty()) return err_push(kErrTooFew);
    uint32_t value = 0;
    if (int r = expr_to_uint(text.c_str(), &value, 0); r != 0) return r < 0 ? r : kCmdFailed;
    if (kinds[i] == kParamPassed) param[i] = static_cast<int32_t>(value);
  }
  if (*str_skip_blanks(p) != '\0') return err_push(kErrTooMany);
  return 0;
}

// A run that cannot start gives the program its registers back: the
// call never happened.
void run_to_stop() {
  if (DebGo() != 0 && !exec_is_running() && call_func_active()) call_func_restore();
}

}  // namespace

int cmd_systemcall(const cmd_args* args) {
  if (args->count == 0 || args->items[0]->kind != kArgRest) return err_push(kErrParameter);
  const char* text = cmd_arg_text(args->items[0]);
  if (!text || std::strlen(text) > kMostText) return err_push(kErrParameter);
  const char* open = std::strchr(text, '(');
  if (!open) return err_push(kErrParameter);
  std::string name(str_skip_blanks(text), open);
  trim_right(name);
  const int16_t code = rtos_syscall_by_name(name.c_str());
  if (code == 0 || !rtos_syscall_issuable(code)) return err_push(kErrParameter);
  syscall_record call{code, {0, 0, 0}};
  if (int r = read_params(open + 1, rtos_syscall_params(code), call.params); r != 0) return r;
  if (call_func_syscall(&call) != 0) return kCmdFailed;
  run_to_stop();
  DebProgressEnd();
  if (const char* result = call_func_result_text()) DebPrintText(result);
  return kCmdDone;
}
