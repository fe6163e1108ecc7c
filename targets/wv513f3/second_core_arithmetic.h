// The second core's own divide, multiply and shifts by R0.
#pragma once

#include <array>

#include "targets/wv513f3/second_core_executors.h"

namespace wv513f3::second_core {

inline constexpr std::array<OwnExecutorRow, 0> kArithmeticRows{};

}  // namespace wv513f3::second_core
