#include "common/msg/builtin.h"

namespace msg {

namespace {

const Entry kBuiltins[] = {
    {3, kCannotOpenBuiltin, 9998, " Can not open file ($1)"},
    {3, kNoMemoryBuiltin, 9001, " Insufficient memory"},
};

}  // namespace

const Entry* builtin_message(uint16_t number) {
  for (const Entry& e : kBuiltins)
    if (e.key == number) return &e;
  return nullptr;
}

}  // namespace msg
