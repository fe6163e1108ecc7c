// The names of the grammar's message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
inline constexpr uint16_t kEmptyTranslationUnit = 2040;
inline constexpr uint16_t kNoDeclarationSpecifier = 2480;
inline constexpr uint16_t kEmptyDeclaration = 1971;
inline constexpr uint16_t kInterruptSpecified = 3512;
inline constexpr uint16_t kSubinterruptSpecified = 3513;
inline constexpr uint16_t kIoSpecified = 3514;
inline constexpr uint16_t kFarSpecified = 3524;
inline constexpr uint16_t kNearSpecified = 3525;
inline constexpr uint16_t kDirectSpecified = 3526;
inline constexpr uint16_t kNosaveregSpecified = 3532;
inline constexpr uint16_t kRestrictSpecified = 3537;
inline constexpr uint16_t kMemberSemicolonExpected = 2075;
inline constexpr uint16_t kMemberNameRequired = 3058;
inline constexpr uint16_t kEnumeratorOptionalComma = 2048;
inline constexpr uint16_t kEnumeratorAssignExpected = 2047;
inline constexpr uint16_t kInitializerAssignExpected = 2044;
inline constexpr uint16_t kArrayQualifierInvalid = 3541;
inline constexpr uint16_t kFixedParameterRequired = 2832;
inline constexpr uint16_t kKeywordUsed = 2483;
inline constexpr uint16_t kContinueOutsideLoops = 2049;
inline constexpr uint16_t kBreakOutsideLoops = 2050;
}  // namespace cc::m
