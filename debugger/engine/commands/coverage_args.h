// Reading the arguments the coverage and file commands share.
#pragma once

#include <cstdint>
#include <string_view>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/command/notation.h"
#include "debugger/engine/coverage/coverage.h"

// A qualifier's code by its word, checked when compiled.
consteval uint16_t cov_qual(std::string_view word) {
  return uint16_t(cmd_notation::qualifier_code(word.data(), word.size()));
}

// The item at index when it holds an argument of the kind, else null.
inline const cmd_arg* cmd_arg_of_kind(const cmd_args* args, int index, uint16_t kind) {
  const cmd_arg* a = cmd_item_at(args, index);
  return a && a->cell && a->kind == kind ? a : nullptr;
}

inline const cmd_arg* cov_range_arg(const cmd_args* args, int index) {
  return cmd_arg_of_kind(args, index, kind_addr);
}

// A single address is a range of that one address.
inline cov_area cov_area_of(const cmd_arg* a) {
  const cmd_expr_arg* e = cmd_arg_expr(a);
  const uint32_t start = e->start.address & 0xFFFFFF;
  return {{start, 0, 0}, e->is_range ? e->end & 0xFFFFFF : start};
}
