// The names of identifiers', calls' and string literals' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
// Printed through 2701 (kInvalidOperands) as its %s.
inline constexpr uint16_t kNotFunctionType = 1962;
inline constexpr uint16_t kConcatenateWide = 2426;
inline constexpr uint16_t kUsedOutOfScope = 2447;
inline constexpr uint16_t kVoidArgumentPassed = 2758;
inline constexpr uint16_t kTooManyArguments = 2759;
inline constexpr uint16_t kImplicitFunction = 2760;
inline constexpr uint16_t kTooFewArguments = 2765;
inline constexpr uint16_t kTooManyArgumentsVoid = 3008;
inline constexpr uint16_t kCallWithoutPrototype = 3205;
inline constexpr uint16_t kSubinterruptCall = 3508;
inline constexpr uint16_t kBuiltinArgumentNote = 4041;
inline constexpr uint16_t kArgumentNote = 4042;
inline constexpr uint16_t kArgumentSize = 4094;
inline constexpr uint16_t kArgumentSignedness = 4095;
inline constexpr uint16_t kIndirectCall = 4117;
}  // namespace cc::m
