#include <cstdint>
#include <cstdio>

#include "debugger/engine/breaks/break_entries.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/commands/kernel_handlers.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/rtos/syscall_table.h"
#include "debugger/engine/text/numbers.h"

namespace {

inline constexpr uint32_t kErrParameter = 6;
inline constexpr uint16_t kArgOmitted = 0xFF00, kKeyTask = 0x4900, kKeySource = 0x4A00, kKeyDestination = 0x4B00;
inline constexpr size_t kItemRoom = 32, kLineRoom = 128;

// A keyword's task id at items key and key + 1: 0 when the keyword is
// left out; else the value's low 16 bits, which must not be 0.
int keyword_task(const cmd_args* args, int key, uint16_t keyword, uint16_t* task) {
  const uint16_t kind = args->items[key]->kind;
  if (kind == kArgOmitted) return 0;
  if (kind != keyword) return err_push(kErrParameter);
  *task = static_cast<uint16_t>(cmd_arg_value(args->items[key + 1])->value.low & 0xFFFF);
  return *task == 0 ? err_push(kErrParameter) : 0;
}

// The setting's state: 0 with it enabled; 1 after "Not found" (none, or
// disabled); another result of the service is passed on.
int shown_setting(int got, int (*is_enabled)(int32_t*)) {
  if (got == kNotListed) {
    print_not_found();
    return 1;
  }
  if (got != 0) return got;
  int32_t enabled = 0;
  const int r = is_enabled(&enabled);
  if (r == kNotListed || (r == 0 && !enabled)) {
    print_not_found();
    return 1;
  }
  return r;
}

void task_text(uint16_t task, const char* format, char* out, size_t room) {
  if (task == 0) std::snprintf(out, room, "ALL");
  else std::snprintf(out, room, format, static_cast<unsigned>(task));
}

}  // namespace

int cmd_set_sbreak(const cmd_args* args) {
  if (args->count == 0) return err_push(kErrParameter);
  uint16_t task = 0;
  if (args->count == 3) {
    if (int r = keyword_task(args, 1, kKeyTask, &task); r != 0) return r;
  }
  const char* call = cmd_arg_text(args->items[0]);
  i64_value number{};
  uint16_t code = 0;
  if (num_parse(call, &number, radix_get()) == 0) {
    code = static_cast<uint16_t>(number.low & 0xFFFF);
  } else {
    code = static_cast<uint16_t>(rtos_syscall_by_name(call));
    if (code == 0) return err_push(kErrParameter);
  }
  return sbrk_set(code, task);
}

int cmd_show_sbreak(const cmd_args*) {
  uint16_t code = 0, task = 0;
  if (int r = shown_setting(sbrk_get(&code, &task), sbrk_is_enabled); r != 0) return r == 1 ? kCmdDone : r;
  char call[kItemRoom], who[kItemRoom], line[kLineRoom];
  if (const char* name = rtos_syscall_name(static_cast<int16_t>(code)))
    std::snprintf(call, sizeof call, "%s", name);
  else
    std::snprintf(call, sizeof call, "<0x%04x>", static_cast<unsigned>(code));
  task_text(task, "%04x", who, sizeof who);
  std::snprintf(line, sizeof line, "system call : %s , task ID: %s", call, who);
  DebPrintText(line);
  return kCmdDone;
}

int cmd_cancel_sbreak(const cmd_args*) { return sbrk_cancel(); }

int cmd_set_xbreak(const cmd_args* args) {
  uint16_t source = 0, destination = 0;
  if (args->count == 4) {
    if (int r = keyword_task(args, 2, kKeyDestination, &destination); r != 0) return r;
  }
  if (args->count >= 1) {
    if (int r = keyword_task(args, 0, kKeySource, &source); r != 0) return r;
  }
  return xbrk_set(source, destination);
}

int cmd_show_xbreak(const cmd_args*) {
  uint16_t source = 0, destination = 0;
  if (int r = shown_setting(xbrk_get(&source, &destination), xbrk_is_enabled); r != 0)
    return r == 1 ? kCmdDone : r;
  char from[kItemRoom], to[kItemRoom], line[kLineRoom];
  task_text(source, "%02x", from, sizeof from);
  task_text(destination, "%02x", to, sizeof to);
  std::snprintf(line, sizeof line, "source task ID : %s , destination task ID : %s", from, to);
  DebPrintText(line);
  return kCmdDone;
}

int cmd_cancel_xbreak(const cmd_args*) { return xbrk_cancel(); }
