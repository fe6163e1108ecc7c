// The names of the operator checks' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
inline constexpr uint16_t kPointerOrArrayExpected = 1963;
inline constexpr uint16_t kPointerToStructRequired = 1974;
inline constexpr uint16_t kStructRequired = 1975;
inline constexpr uint16_t kModulusByZero = 2099;
inline constexpr uint16_t kInvalidFieldUsed = 2444;
inline constexpr uint16_t kUndefinedField = 2445;
inline constexpr uint16_t kPointerOrArrayRequired = 2714;
inline constexpr uint16_t kFieldOfIncomplete = 2734;
inline constexpr uint16_t kFieldUndefinedIn = 2735;
inline constexpr uint16_t kAddressOfRvalue = 2767;
inline constexpr uint16_t kAddressOfBitfield = 2768;
inline constexpr uint16_t kAddressOfCast = 2769;
inline constexpr uint16_t kAddressOfRegister = 2770;
inline constexpr uint16_t kAddressInRegister = 2774;
inline constexpr uint16_t kAddressOfVoid = 2823;
inline constexpr uint16_t kAddressOfRvalueOperand = 2825;
inline constexpr uint16_t kConstantNotUnsigned = 3099;
inline constexpr uint16_t kSuspiciousAssignment = 3203;
inline constexpr uint16_t kDifferentSemantics = 3204;
inline constexpr uint16_t kStringAddressCondition = 3207;
inline constexpr uint16_t kConstantCondition = 3211;
inline constexpr uint16_t kIncompleteExpressionType = 3253;
inline constexpr uint16_t kExpressionTypeIs = 3254;
inline constexpr uint16_t kUnknownScaling = 4046;
inline constexpr uint16_t kPlainCharSubscript = 4053;
inline constexpr uint16_t kNegativeShift = 4058;
inline constexpr uint16_t kShiftTooLarge = 4059;
inline constexpr uint16_t kPointerConstantCompare = 4064;
}  // namespace cc::m
