// The names of the type sizes' and alignments' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
inline constexpr uint16_t kSizeIncomplete = 1980;
inline constexpr uint16_t kSizeArrayElement = 1981;
inline constexpr uint16_t kSizeFunction = 1982;
inline constexpr uint16_t kSizeUnknown = 1983;
inline constexpr uint16_t kSizeNullSubscript = 1984;
inline constexpr uint16_t kSizeVariableSubscript = 1985;
// The carriers the size messages are printed through, with and without
// an operator.
inline constexpr uint16_t kSizeCarrierOperator = 2731;
inline constexpr uint16_t kSizeCarrier = 2732;
inline constexpr uint16_t kSizeOverflow = 3263;
}  // namespace cc::m
