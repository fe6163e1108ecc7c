// The names of the type sizes' and alignments' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
inline constexpr uint16_t kIncompleteTypeSize = 1980;
inline constexpr uint16_t kArrayTypeSize = 1981;
inline constexpr uint16_t kFunctionTypeSize = 1982;
inline constexpr uint16_t kUnknownSize = 1983;
inline constexpr uint16_t kNullSubscript = 1984;
inline constexpr uint16_t kVariableSubscript = 1985;
// The carriers the size messages are printed through, with and without
// an operator.
inline constexpr uint16_t kSizeCarrierOperator = 2731;
inline constexpr uint16_t kSizeCarrier = 2732;
inline constexpr uint16_t kCalculationOverflow = 3263;
}  // namespace cc::m
