// The names of the initializer messages' numbers.
#pragma once

#include <cstdint>

namespace cc::m {
inline constexpr uint16_t kInitIoObject = 3536;
inline constexpr uint16_t kInitBracesExpected = 2011;
// Warning level 5.
inline constexpr uint16_t kInitDataWithoutValue = 2036;
inline constexpr uint16_t kInitInvalid = 2012;
inline constexpr uint16_t kInitInvalidFor = 2016;
inline constexpr uint16_t kInitInvalidStructValue = 2017;
inline constexpr uint16_t kInitTooManyForElement = 2023;
inline constexpr uint16_t kInitNestedTooDeeply = 2021;
inline constexpr uint16_t kInitBitfieldNotConstant = 2022;
inline constexpr uint16_t kInitInvalidForArray = 2013;
inline constexpr uint16_t kInitNullDimension = 2009;
inline constexpr uint16_t kInitVariableDimension = 2010;
inline constexpr uint16_t kInitDimensionVariable = 2007;
inline constexpr uint16_t kInitStringTooLong = 2018;
inline constexpr uint16_t kInitTooManyForArray = 2019;
inline constexpr uint16_t kInitInvalidForStruct = 2015;
inline constexpr uint16_t kInitIncompleteType = 2008;
inline constexpr uint16_t kInitTooManyFor = 2006;
inline constexpr uint16_t kInitNotConstant = 2025;
inline constexpr uint16_t kInitPointerConversion = 3530;
// Warning levels 3 and 6.
inline constexpr uint16_t kInitStaticAddress = 2027;
inline constexpr uint16_t kInitStringAddress = 2026;
// The words of %s.
inline constexpr uint16_t kWordString = 1912;
inline constexpr uint16_t kWordWideString = 1943;
inline constexpr uint16_t kWordStaticVariable = 1913;
inline constexpr uint16_t kWordExternalVariable = 1914;
inline constexpr uint16_t kWordFileScopeVariable = 1915;
inline constexpr uint16_t kWordVariable = 1916;
}  // namespace cc::m
