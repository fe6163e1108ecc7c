// The names of labels' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
inline constexpr uint16_t kInvalidLabel = 2003;
inline constexpr uint16_t kUndefinedLabel = 2004;
inline constexpr uint16_t kLabelRedefined = 2005;
inline constexpr uint16_t kLabelNotReferred = 3031;
}  // namespace cc::m
