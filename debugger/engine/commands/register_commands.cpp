// SHOW REGISTER and SET REGISTER over the register table.
#include <bit>
#include <cstdio>
#include <string>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/memory_handlers.h"
#include "debugger/engine/commands/value_types.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/helpers/command_helpers.h"
#include "debugger/engine/helpers/value_width.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/registers/register_display.h"
#include "debugger/engine/registers/register_table.h"

namespace {

inline constexpr uint32_t kErrTooMany = 4;
inline constexpr uint32_t kErrParameter = 6;
inline constexpr uint32_t kErrNoRegister = 16;
inline constexpr uint16_t kCcrId = 0x2005;
inline constexpr int kEntriesPerLine = 4;

// "%3s = " and the value in the register's format; 0 or the read's error.
int register_entry(const char* name, uint16_t id, std::string& out) {
  // The value is read before out is touched, so a failed read leaves the caller's string as it
  // was.
  uint32_t value = 0;
  if (int r = reg_read_by_number(id, &value); r != 0) return r;
  char text[64] = {};
  reg_format_value(id, value, text);
  char head[32];
  // Names shorter than three characters are padded on the left to line up the columns: PC gives "
  // PC = ".
  std::snprintf(head, sizeof head, "%3s = ", name);
  out = std::string(head) + text;
  return 0;
}

// The first register argument that carries a cell, or null; callers may read the cell without
// testing it again.
const cmd_arg* register_arg(const cmd_args* args) {
  for (int i = 0; i < args->count; ++i)
    if (args->items[i]->kind == kind_reg && args->items[i]->cell) return args->items[i];
  return nullptr;
}

}  // namespace

int cmd_show_register(const cmd_args* args) {
  const bool all = args->quals && args->quals[0] == kQualAll;
  const cmd_arg* reg = register_arg(args);
  // One named register and the ALL qualifier exclude each other.
  if (reg && all) return err_push(kErrTooMany);
  if (reg) {
    // The cell holds the register's id, not its value; the value is fetched later through that id.
    const auto id = uint16_t(*reg->cell);
    const char* name = reg_name_by_code(id);
    if (!name) {
      print_not_found();
      return err_push(kErrNoRegister);
    }
    std::string line;
    if (int r = register_entry(name, id, line); r != 0) return r;
    DebPrintText(line.c_str());
    return kCmdDone;
  }
  std::string line;
  int on_line = 0;
  for (int i = 0; i < reg_count(); ++i) {
    const RegisterRow* row = reg_descriptor(i);
    if (!row || row->id == kRegEndId) break;
    // The shown flag applies to every row. The class test has one exception, kCcrId, which is
    // listed although its display class is another.
    if (!reg_get_shown(i) || (kRegisterDisplay[i].display_class != kClassRegister && row->id != kCcrId)) continue;
    const std::string name(row->name);
    std::string entry;
    // A failed read ends the listing: full lines already printed stay, and the entries gathered
    // for the current line are not printed.
    if (int r = register_entry(name.c_str(), row->id, entry); r != 0) return r;
    if (on_line) line += ' ';
    line += entry;
    // A line goes out at every fourth entry, so ten shown registers print as lines of 4, 4 and 2;
    // the last one is printed after the loop.
    if (++on_line == kEntriesPerLine) {
      DebPrintText(line.c_str());
      line.clear();
      on_line = 0;
    }
  }
  if (on_line) DebPrintText(line.c_str());
  return kCmdDone;
}

int cmd_set_register(const cmd_args* args) {
  const cmd_arg* reg = register_arg(args);
  // The value is the last argument and needs a second one to exist, so a lone register is not
  // taken for its own value.
  const cmd_arg* value = args->count > 1 ? args->items[args->count - 1] : nullptr;
  if (!reg || !value || value->kind != kind_data || !value->cell) return err_push(kErrTooMany + 1);
  const auto id = uint16_t(*reg->cell);
  const typed_value* v = cmd_arg_value(value);
  // A value wider than the register (PC=123456) is refused: cut to the
  // register's bits it would set another value than the one written.
  const int row = reg_row_of_id(id);
  // The width is the number of set bits in the row's mask, so a mask of 0xFFFF allows 16 bits. The
  // row is compared with the table size before it is used as an index; an id with no row skips the
  // width test.
  if (v->kind == kValueInteger && row < kRegisterRowCount &&
      !value_fits_width(v->value, std::popcount(kRegisterRows[row].mask)))
    return err_push(kErrParameter);
  return reg_write_by_number(id, v->value.low);
}
