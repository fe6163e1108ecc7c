// The names of the built-in functions' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
inline constexpr uint16_t kRegisterOneArgument = 3601;
inline constexpr uint16_t kRegisterTooManyArguments = 3602;
inline constexpr uint16_t kRegisterNumberRange = 3605;
}  // namespace cc::m
