// The names of asm message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
// Gives 16-bit compile-time names to the asm messages from 3077 to 3088, with the kAsm prefix
// keeping them apart in a namespace shared with the other message headers.
inline constexpr uint16_t kAsmInvalidType = 3077;
inline constexpr uint16_t kAsmArrayStore = 3078;
inline constexpr uint16_t kAsmTooManyOperands = 3079;
inline constexpr uint16_t kAsmInvalidName = 3080;
inline constexpr uint16_t kAsmNotString = 3081;
inline constexpr uint16_t kAsmIdentifierExpected = 3082;
inline constexpr uint16_t kAsmCloserExpected = 3083;
inline constexpr uint16_t kAsmTypedefName = 3084;
inline constexpr uint16_t kAsmEnumeratorStore = 3085;
// The numbering skips 3086 here.
inline constexpr uint16_t kAsmInvalidExpression = 3087;
inline constexpr uint16_t kAsmEnumeratorUse = 3088;
}  // namespace cc::m
