// What the target-environment commands share: their qualifier codes, the
// errors they push, the target kind and model they behave by, and the
// readers of their arguments.
#pragma once

#include <cstdint>
#include <string_view>

#include "debugger/engine/command/args.h"
#include "debugger/engine/command/cmd_records.h"
#include "debugger/engine/command/notation.h"

namespace tenv {

// A qualifier's code by its word, checked when compiled.
consteval uint16_t qual(std::string_view word) {
  return uint16_t(cmd_notation::qualifier_code(word.data(), word.size()));
}

inline constexpr uint32_t kErrCommand = 1, kErrQualifier = 2, kErrSyntax = 3, kErrTooMany = 4, kErrTooFew = 5,
                          kErrParameter = 6, kErrBadRange = 13, kErrKindOfTarget = 287, kErrNotSupported = 299,
                          kErrRealTimeMode = 1041;

inline constexpr int32_t kModel320 = 320, kModel328 = 328, kModel336 = 336;
inline constexpr int kQualSlots = 16;

bool is_emulator();
bool is_simulator();
// The emulator's model code; 0 on the other kinds.
int32_t model();
bool model_is(int32_t code);
// Models 320, 328 and 336 lack what the base family has.
bool is_newer_model();

void print_not_found();

// Whether any of the record's qualifier slots holds the code.
bool has_qual(const cmd_args* args, uint16_t code);

// The argument at index when it is of the kind, else null.
const cmd_arg* arg_of_kind(const cmd_args* args, int index, uint16_t kind);
// A whole number argument (a num, int or data item); false when absent.
bool int_arg(const cmd_args* args, int index, int64_t* out);
// An address argument as a range: a single address is a range of one.
bool range_arg(const cmd_args* args, int index, deb_addr* start, uint32_t* end);

}  // namespace tenv
