// ASSEMBLE: one line of assembly text patched into target memory. Nothing
// is printed; a later ASSEMBLE without an address goes on after it.
#include <cstdio>

#include "debugger/engine/addresses.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/command/expand.h"
#include "debugger/engine/commands/code_handlers.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/decoder/decoder.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/lineasm/line_asm.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/runhooks/run_hooks.h"

namespace {

inline constexpr uint32_t kErrTooFew = 5;
inline constexpr size_t kTextRoom = 2049;

// The address of the first argument: an address, "." or none.
bool target_address(const cmd_arg* item, uint32_t* out) {
  const CodePositions& p = code_positions();
  switch (item->kind) {
    case kind_addr:
      if (!item->cell) return false;
      *out = cmd_arg_expr(item)->start.address & kAddressMask;
      return true;
    case kind_here: *out = p.asm_last_address; return true;
    case kind_end: *out = p.asm_next_address; return true;
  }
  return false;
}

}  // namespace

CodePositions& code_positions() {
  static CodePositions positions;
  return positions;
}

int cmd_assemble(const cmd_args* args) {
  if (args->count != 2) return err_push(kErrTooFew);
  uint32_t address = 0;
  if (!target_address(args->items[0], &address)) return err_push(kErrTooFew);
  const cmd_arg* text_item = args->items[1];
  char text[kTextRoom];
  std::snprintf(text, sizeof text, "%s", text_item->cell ? cmd_arg_text(text_item) : "");
  if (cmd_expand_args(text) != 0) return kCmdFailed;

  const deb_addr at{address, 0, 0};
  dasm_hook_nop(&at);
  uint8_t bytes[kAsmMaxBytes] = {};
  int length = 0;
  if (int r = asm_line_checked(text, &at, bytes, &length); r != 0) return r;
  if (mem_write(&at, 1, uint16_t(length), bytes) != length) return kCmdFailed;
  CodePositions& p = code_positions();
  p.asm_last_address = address;
  p.asm_next_address = (address + uint32_t(length)) & kAddressMask;
  return kCmdDone;
}
