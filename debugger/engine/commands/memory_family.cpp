#include <array>

#include "debugger/engine/addresses.h"
#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/commands/families.h"
#include "debugger/engine/commands/memory_handlers.h"
#include "debugger/engine/errors.h"

namespace {

inline constexpr uint32_t kErrAddress = 13;

inline constexpr std::array<CommandHandlerRow, 11> kMemoryHandlers{{
    {32, cmd_compare},
    {33, cmd_copy},
    {55, cmd_dump},
    {77, cmd_fill},
    {83, cmd_move},
    {88, cmd_search_memory},
    {110, cmd_set_memory},
    {118, cmd_set_register},
    {156, cmd_show_memory},
    {166, cmd_show_register},
    {191, cmd_verify},
}};

}  // namespace

MemoryCursor& memory_cursor() {
  static MemoryCursor cursor;
  return cursor;
}

DumpCursor& dump_cursor() {
  static DumpCursor cursor;
  return cursor;
}

deb_addr memory_cursor_next(int asked_type) {
  const MemoryCursor& c = memory_cursor();
  deb_addr at = c.address;
  if (!c.valid) return at;
  if (c.type == 19 && (asked_type == 19 || asked_type == 0)) {
    const int bit = (at.is_bit_address ? at.bit_offset : 0) + c.unit_size;
    at.address = (at.address + uint32_t(bit / 8)) & kAddressMask;
    at.bit_offset = bit % 8;
    at.is_bit_address = 1;
    return at;
  }
  at.address = (at.address + uint32_t(c.unit_size)) & kAddressMask;
  return at;
}

int memory_range_arg(const cmd_arg* item, deb_addr_range* range) {
  if (!item || (item->kind != kind_addr && item->kind != kind_bitaddr) || !item->cell) return err_push(kErrAddress);
  const cmd_expr_arg* e = cmd_arg_expr(item);
  range->start = e->start;
  range->end = deb_addr{e->is_range ? e->end : e->start.address, 0, 0};
  if (!addr_range_valid(range)) return err_push(kErrAddress);
  return 0;
}

std::span<const CommandHandlerRow> memory_command_handlers() { return kMemoryHandlers; }

void memory_commands_reset() {
  memory_cursor() = MemoryCursor{};
  dump_cursor() = DumpCursor{};
}
