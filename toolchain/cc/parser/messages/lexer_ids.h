// The names of the lexer's and the constant conversion's message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
inline constexpr uint16_t kIdentTruncated = 2053;
inline constexpr uint16_t kEofInComment = 2056;
inline constexpr uint16_t kEofInString = 2057;
inline constexpr uint16_t kQuotedTooLong = 2058;
inline constexpr uint16_t kEmptyCharConst = 2059;
inline constexpr uint16_t kNewlineInCharConst = 2060;
inline constexpr uint16_t kEofInCharConst = 2061;
inline constexpr uint16_t kTooManyPostfix = 2062;
inline constexpr uint16_t kOctalInvalidChar = 2063;
inline constexpr uint16_t kBinaryFloating = 2064;
inline constexpr uint16_t kIntPostfix = 2065;
inline constexpr uint16_t kRadixPostfix = 2066;
inline constexpr uint16_t kNoExponentDigits = 2068;
inline constexpr uint16_t kHexFloating = 2069;
inline constexpr uint16_t kFloatPostfix = 2070;
inline constexpr uint16_t kInvalidDotDot = 2071;
inline constexpr uint16_t kInvalidChar = 2073;
inline constexpr uint16_t kInvalidBinary = 2074;
inline constexpr uint16_t kInvalidHex = 2076;
inline constexpr uint16_t kInvalidMbChar = 2077;
inline constexpr uint16_t kWideCharTooLong = 2078;
inline constexpr uint16_t kInvalidMbString = 2079;
inline constexpr uint16_t kNewlineInString = 2080;
inline constexpr uint16_t kOctalEightNine = 2083;
inline constexpr uint16_t kInvalidCharOctal = 2084;
inline constexpr uint16_t kAlertEscape = 2408;
inline constexpr uint16_t kDecimalTooLarge = 2470;
inline constexpr uint16_t kOctalTooLarge = 2471;
inline constexpr uint16_t kHexTooLarge = 2472;
inline constexpr uint16_t kBinaryTooLarge = 2473;
inline constexpr uint16_t kFloatRange = 2477;
inline constexpr uint16_t kDoubleRange = 2478;
inline constexpr uint16_t kHexEscape = 2584;
inline constexpr uint16_t kLongLongConst = 3011;
inline constexpr uint16_t kHexEscapeTooLong = 3045;
inline constexpr uint16_t kCommentEndOutside = 3046;
inline constexpr uint16_t kHexEscapeNoDigit = 3047;
inline constexpr uint16_t kUnknownEscape = 3062;
inline constexpr uint16_t kEscapeCharRange = 3064;
inline constexpr uint16_t kEscapeWideRange = 3066;
inline constexpr uint16_t kInvalidBackslash = 3070;
inline constexpr uint16_t kUnknownEscapeOctal = 3410;
inline constexpr uint16_t kMultiCharTooLong = 4122;
inline constexpr uint16_t kMultiChar = 4123;
inline constexpr uint16_t kInvalidDollar = 4124;
}  // namespace cc::m
