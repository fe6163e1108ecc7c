// The names of the struct and union layout's message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
inline constexpr uint16_t kFunctionMember = 2538;
// Memory-space qualifiers a member cannot carry.
inline constexpr uint16_t kIoMember = 3511;
inline constexpr uint16_t kFarMember = 3522;
inline constexpr uint16_t kNearMember = 3523;
inline constexpr uint16_t kDirectMember = 3528;
// Language mode C.
inline constexpr uint16_t kNoStructMemberName = 4056;
inline constexpr uint16_t kNoUnionMemberName = 4057;
}  // namespace cc::m
