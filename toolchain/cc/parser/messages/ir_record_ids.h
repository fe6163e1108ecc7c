// The names of ir_record message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
inline constexpr uint16_t kArrayDimensionsExceed = 3093;
}  // namespace cc::m
