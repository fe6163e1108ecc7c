// The names of the format-string checks' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
inline constexpr uint16_t kFormatPointerRequired = 4055;
inline constexpr uint16_t kFormatTooManyConversions = 3213;
inline constexpr uint16_t kFormatFloatingExpected = 3217;
inline constexpr uint16_t kFormatLongDoubleExpected = 3215;
inline constexpr uint16_t kFormatIntegralForC = 3054;
inline constexpr uint16_t kFormatIntegralExpected = 3053;
inline constexpr uint16_t kFormatPointerToIntegral = 3056;
inline constexpr uint16_t kFormatPointerToVoid = 3055;
inline constexpr uint16_t kFormatStringExpected = 3210;
inline constexpr uint16_t kFormatUnknownFlag = 3097;
inline constexpr uint16_t kFormatUnknownFlagByte = 3096;
inline constexpr uint16_t kFormatTooManyArguments = 3057;
}  // namespace cc::m
