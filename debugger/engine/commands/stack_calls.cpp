#include <cstdint>
#include <string>

#include "debugger/engine/callstack/call_stack.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/commands/stack_handlers.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/symbols/scope_walk.h"
#include "debugger/engine/symbols/symbol_lookup.h"
#include "debugger/engine/text/value_text.h"

namespace {

inline constexpr uint32_t kErrParameter = 6;
inline constexpr uint32_t kMostFrames = 256;
// The frames listed before the abort box is asked.
inline constexpr uint32_t kFramesUnasked = 32;
inline constexpr int kOutermost = 4;  // stack_next at main's frame
inline constexpr int kFrameTextSize = 512;

// The number of frames asked for: 256 without an argument, 0 when out of
// range (a negative number counts as a large one).
uint32_t frames_wanted(const cmd_args* args) {
  if (args->count == 0 || !args->items || !args->items[0] || args->items[0]->kind != kind_num) return kMostFrames;
  const uint32_t n = i64_low(cmd_arg_value(args->items[0])->value);
  const int32_t high = i64_high(cmd_arg_value(args->items[0])->value);
  if (high != 0 && high != -1) return 0;
  if (high == -1 && (n & 0x80000000u)) return 0;
  return n <= kMostFrames ? n : 0;
}

// The scope of the current frame, or its code address when the scope has
// no function and module.
void print_scope() {
  std::string line = "current scope = ";
  ScopeRecord scope{};
  if (scope_init(&scope)) {
    ScopeText names{};
    scope_read(&names);
    if (names.module_name) line += names.module_name;
    line += '\\';
    if (scope.function_name) {
      line += scope.function_name;
      line += '\\';
    }
  } else {
    deb_addr at{};
    scope_current(&at);
    char hex[16];
    line += addr_hex_text(&at, hex);
  }
  DebPrintText(line.c_str());
}

int move_frame(int (*move)()) {
  const int r = move();
  if (r == 0) print_scope();
  return r;
}

}  // namespace

int cmd_show_calls(const cmd_args* args) {
  const uint32_t wanted = frames_wanted(args);
  if (wanted == 0) return err_push(kErrParameter);
  call_frame frame{};
  if (stack_first(&frame) != 0) return kCmdFailed;
  char text[kFrameTextSize];
  for (uint32_t listed = 0; listed < wanted; ++listed) {
    if (listed >= kFramesUnasked && DebProgressCheckAbort()) return kCmdStop;
    if (stack_frame_text(&frame, text, sizeof text, 1) != 0) return kCmdFailed;
    DebPrintText(text);
    if (listed + 1 == wanted) break;
    call_frame caller{};
    const int r = stack_next(&frame, &caller);
    if (r == kOutermost) break;
    if (r != 0) {
      err_clear();
      break;
    }
    frame = caller;
  }
  return kCmdDone;
}

int cmd_up(const cmd_args*) { return move_frame(scope_up); }
int cmd_down(const cmd_args*) { return move_frame(scope_down); }
