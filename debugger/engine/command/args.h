// The argument record a command handler receives, and the parse that
// fills it from a line by the command's syntax row.
#pragma once

#include <cstdint>
#include <string>

#include "debugger/engine/eval/evaluator.h"
#include "debugger/engine/records.h"

inline constexpr int kCmdArgSlots = 128;

struct cmd_arg {
  uint16_t kind;
  uintptr_t* cell;  // a pointer to the kind's value record, or a register id; none for 0xFF00
  // The flag word of the item that recorded it: a num argument holds a
  // range record when the item allowed a range, else a typed value.
  uint32_t item_flags;
};

struct cmd_args {
  int16_t qual_count = 0;
  uint16_t* quals = nullptr;  // 16 codes by group
  uint16_t count = 0;
  cmd_arg** items = nullptr;  // kCmdArgSlots
};

// The qualifier code in a slot, 0 when the slot is empty.
inline uint16_t cmd_qual_at(const cmd_args* args, int slot) { return args->quals ? args->quals[slot] : 0; }
// The item at index, or null past the arguments given.
inline const cmd_arg* cmd_item_at(const cmd_args* args, int index) {
  return index < args->count && args->items ? args->items[index] : nullptr;
}

struct cmd_expr_arg {
  int32_t is_range = 0;
  EvalResult expr;
  deb_addr start{};
  uint32_t end = 0;  // addr: the end address; bitaddr: the bit count or address word
  std::string source;  // value: the expression as written
};

struct cmd_mask_addr {
  deb_addr address;
  int32_t has_mask;
  uint32_t mask;
};

struct cmd_mask_data {
  typed_value value;
  int32_t has_mask;
  i64_value mask;
};

struct cmd_num_range {
  int32_t is_range;
  int32_t first;
  int32_t first_copy;
  int32_t last;
};

struct cmd_line_arg {
  int32_t is_range;
  char* module_single;  // the single form's module, or none
  int32_t line_single;  // the first line, in both forms
  char* module;         // the same allocation as module_single may be
  int32_t first;
  int32_t last;
};

struct cmd_bytes {
  uint8_t* data;
  int32_t length;
};

// The command code of the line, its arguments in *args; 0 for an empty
// or comment line; -1 after the errors were pushed and the record freed.
// The line is cut in place at the end of its statement.
int cmd_parse_args(char* line, cmd_args* args);
// Walks a descriptor of the handler's own over text; 0 or -1. The caller
// frees the record.
int cmd_parse_with(const char* text, const uint32_t* descriptor, cmd_args* args, bool lenient);
void cmd_args_free(cmd_args* args);

// The value records of an argument by its kind.
inline const cmd_expr_arg* cmd_arg_expr(const cmd_arg* a) { return reinterpret_cast<const cmd_expr_arg*>(*a->cell); }
inline bool cmd_arg_is_num_range(const cmd_arg* a) { return a->item_flags & 0x600000; }
inline const cmd_num_range* cmd_arg_num_range(const cmd_arg* a) { return reinterpret_cast<const cmd_num_range*>(*a->cell); }
inline const typed_value* cmd_arg_value(const cmd_arg* a) { return reinterpret_cast<const typed_value*>(*a->cell); }
inline const char* cmd_arg_text(const cmd_arg* a) { return reinterpret_cast<const char*>(*a->cell); }
