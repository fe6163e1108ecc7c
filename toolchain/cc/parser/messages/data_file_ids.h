// The names of the direct-area data file's message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
inline constexpr uint16_t kDataFileCannotOpen = 9007;
inline constexpr uint16_t kDataFileReadError = 9008;
inline constexpr uint16_t kDataFileIllegalFormat = 9009;
inline constexpr uint16_t kDataFileLineTooLong = 9010;
inline constexpr uint16_t kDataFileBlockMismatch = 9011;
inline constexpr uint16_t kDataFileSecondCommon = 9012;
}  // namespace cc::m
