// The second core's own block moves, string scans and string fills (map 2).
#pragma once

#include <array>

#include "targets/wv513f3/second_core_executors.h"

namespace wv513f3::second_core {

inline constexpr std::array<OwnExecutorRow, 0> kStringsRows{};

}  // namespace wv513f3::second_core
