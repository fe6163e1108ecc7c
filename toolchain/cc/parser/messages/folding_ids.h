// The names of constant folding's, sizeof's and the constant ranges' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
inline constexpr uint16_t kLongLongCountTooLarge = 2035;
inline constexpr uint16_t kSizeofBitfield = 2812;
inline constexpr uint16_t kArithmeticError = 3069;
inline constexpr uint16_t kNoAlignment = 3094;
inline constexpr uint16_t kRangeOperator = 3209;
inline constexpr uint16_t kRangeInitializer = 3214;
inline constexpr uint16_t kRangeBitfieldOperator = 3218;
inline constexpr uint16_t kRangeBitfieldInitializer = 3220;
// 3263 (overflow) is the type sizes'; the rest of the status warnings
// follow it in status order.
inline constexpr uint16_t kFoldUnderflow = 3264;
inline constexpr uint16_t kFoldFloatException = 3265;
inline constexpr uint16_t kFoldFloatDivision = 3266;
inline constexpr uint16_t kFoldFloatOverflow = 3267;
inline constexpr uint16_t kFoldFloatUnderflow = 3268;
inline constexpr uint16_t kFoldFloatInexact = 3269;
inline constexpr uint16_t kConversionOutOfRange = 3271;
inline constexpr uint16_t kFoldOutOfRange = 3272;
inline constexpr uint16_t kInvalidTypeConversion = 2846;
inline constexpr uint16_t kNullAddressComparison = 4065;
}  // namespace cc::m
