#include "common/msg/builtin.h"

namespace msg {

namespace {

// Made at the first use, not at the start of the process: a tool started
// with almost no memory must reach the code that says so.
const Entry* builtins() {
  static const Entry kBuiltins[] = {
      {3, kCannotOpenBuiltin, 9998, " Can not open file ($1)"},
      {3, kNoMemoryBuiltin, 9001, " Insufficient memory"},
  };
  return kBuiltins;
}

constexpr size_t kBuiltinCount = 2;

}  // namespace

const Entry* builtin_message(uint16_t number) {
  const Entry* all = builtins();
  for (size_t i = 0; i < kBuiltinCount; ++i)
    if (all[i].key == number) return &all[i];
  return nullptr;
}

}  // namespace msg
