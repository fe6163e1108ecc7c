// The second core's own stack, return and context executors: register-list
// PUSHW and POPW, POPW PS, RETI, JCTX and MOV RP.
#pragma once

#include <array>

#include "targets/wv513f3/second_core_executors.h"

namespace wv513f3::second_core {

inline constexpr std::array<OwnExecutorRow, 0> kStackRows{};

}  // namespace wv513f3::second_core
