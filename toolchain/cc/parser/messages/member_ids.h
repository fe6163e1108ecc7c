// The names of tags', members', bit-fields' and enumerators' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
// Tags.
inline constexpr uint16_t kTagDifferentKind = 3016;
inline constexpr uint16_t kTagDeclaredAsPreviously = 2530;
inline constexpr uint16_t kTagFirstInParameterList = 2528;
inline constexpr uint16_t kTagInParameterDeclaration = 3027;
// Struct and union definitions.
inline constexpr uint16_t kZeroSizeStructure = 2518;
inline constexpr uint16_t kDuplicateMember = 2616;
inline constexpr uint16_t kStructSizeZero = 2629;
// Members.
inline constexpr uint16_t kInvalidDataMember = 4061;
inline constexpr uint16_t kMemberSizeZero = 4060;
// Bit-fields.
inline constexpr uint16_t kBitfieldNotConstant = 2620;
inline constexpr uint16_t kBitfieldTypeTooWide = 3020;
inline constexpr uint16_t kBitfieldNotIntegral = 2621;
inline constexpr uint16_t kBitfieldEnumType = 2631;
inline constexpr uint16_t kBitfieldNotInt = 2622;
inline constexpr uint16_t kBitfieldSignAssumed = 2623;
inline constexpr uint16_t kBitfieldTooLarge = 2624;
inline constexpr uint16_t kBitfieldNegative = 2625;
inline constexpr uint16_t kBitfieldZeroWidth = 2626;
inline constexpr uint16_t kBitfieldPrecision = 3024;
inline constexpr uint16_t kBitfieldWiderThanType = 2628;
// Enumerators.
inline constexpr uint16_t kEnumeratorExceedsIntMax = 2627;
}  // namespace cc::m
