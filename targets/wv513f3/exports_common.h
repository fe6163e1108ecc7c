// What every export file of the module shares: the machine, and the turn
// of an engine failure into the debugger's error numbers.
#pragma once

#include <cstdint>

#include "targets/iface/callbacks.h"
#include "targets/iface/layer.h"
#include "targets/wv513f3/sim.h"
#include "targets/wv513f3/target.h"

namespace wv513f3 {

// Pushes the debugger number of an engine failure, or the number itself
// when it already is one; answers the push's answer.
inline int32_t push_engine_error(int32_t code) {
  switch (code) {
    case kSimBadRange: return wvdi::cb::err_push(wvdi::kErrAddress);
    case kSimNoMemory: return wvdi::cb::err_push(wvdi::kErrNoMemory);
    case kSimUnmapped: return wvdi::cb::err_push(wvdi::kErrOutsideMap);
    default: return wvdi::cb::err_push(static_cast<uint32_t>(code));
  }
}

// Pushes a number with the address it concerns.
inline int32_t push_with_address(uint32_t number, uint32_t address) {
  const deb_addr a{address & wvdi::kAddressMask, 0, 0};
  return wvdi::cb::err_push_value(number, &a);
}

}  // namespace wv513f3
