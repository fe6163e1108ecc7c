// Typed calls into a bound target module by catalogue position, for the
// test host and the tests: each caller converts the words it is given to
// the export's own parameter types, so no export is ever called through a
// function type other than its own.
#pragma once

#include <cstdint>

#include "targets/iface/catalogue.h"

namespace wvdi {

// One argument: the word for every kind of parameter but an address
// record passed by value, which takes addr.
struct CallArg {
  uint64_t word = 0;
  deb_addr addr{};
};

// Calls fn, the export at the caller's position, with args (as many as
// its signature names); an integer result sign-extended, a pointer as its
// bits, 0 for an export without result.
using CallFn = int64_t (*)(void* fn, const CallArg* args);

extern const CallFn kCallers[kExportCount];

}  // namespace wvdi
