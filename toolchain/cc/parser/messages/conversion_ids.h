// The names of the conversions', lvalue checks' and assignment checks' message numbers.
#pragma once

#include <cstdint>

#include "toolchain/cc/parser/messages/declaration_ids.h"
#include "toolchain/cc/parser/messages/declarator_ids.h"

namespace cc::m {
// Gives parser messages 16-bit compile-time names in cc::m, a namespace the other message headers
// add to, so a name defined in two of them cannot be compiled into one source file. The numbers
// form three ascending runs, starting at 2101, 1961 and 2109, so a search for a number has to
// cover all three. The last two names take their values from the included declaration and
// declarator headers.
inline constexpr uint16_t kVoidExpression = 2101;
inline constexpr uint16_t kPromotedUnsigned = 2409;
inline constexpr uint16_t kPromotedInt = 2410;
inline constexpr uint16_t kCastToIncomplete = 2446;
inline constexpr uint16_t kFloatToPointer = 2738;
inline constexpr uint16_t kPointerToFloat = 2739;
inline constexpr uint16_t kVoidToVoid = 2740;
inline constexpr uint16_t kVoidValueIgnored = 2742;
inline constexpr uint16_t kConversionToArray = 2743;
inline constexpr uint16_t kSameNonScalar = 2744;
inline constexpr uint16_t kDifferentNonScalar = 2745;
inline constexpr uint16_t kConversionTo = 2747;
inline constexpr uint16_t kConversionFromArray = 2748;
inline constexpr uint16_t kConversionFromFunction = 2749;
inline constexpr uint16_t kConversionOfVoid = 2808;
inline constexpr uint16_t kObjectIncomplete = 2842;
inline constexpr uint16_t kTypeIncomplete = 2843;
inline constexpr uint16_t kRvalueArray = 2996;
inline constexpr uint16_t kContextIncomplete = 3022;
inline constexpr uint16_t kConversionToFunction = 3043;
inline constexpr uint16_t kFloatingConversion = 3051;
inline constexpr uint16_t kPointerTruncated = 3052;
inline constexpr uint16_t kPointerExpanded = 3059;
inline constexpr uint16_t kRegisterArrayAddress = 3212;
inline constexpr uint16_t kDifferentTypes = 3219;
inline constexpr uint16_t kFunctionConversion = 3251;
// Five consecutive numbers, 3338 to 3342, are told apart only by the suffix of the name.
inline constexpr uint16_t kTypeCombination = 3338;
inline constexpr uint16_t kTypeCombinationIntegral = 3339;
inline constexpr uint16_t kTypeCombinationArithmetic = 3340;
inline constexpr uint16_t kTypeCombinationVoid = 3341;
inline constexpr uint16_t kTypeCombinationCompatible = 3342;
inline constexpr uint16_t kTypeUsed = 4062;
inline constexpr uint16_t kCastWider = 4090;
inline constexpr uint16_t kCastNarrower = 4091;
// The second ascending run starts here and ends at 4121.
inline constexpr uint16_t kFunctionPointerOperand = 1961;
inline constexpr uint16_t kScalarRequired = 1966;
inline constexpr uint16_t kIntegralRequired = 1967;
inline constexpr uint16_t kArithmeticRequired = 1968;
inline constexpr uint16_t kPointerToIntegralAssign = 1969;
inline constexpr uint16_t kLvalueString = 2700;
// Its text has a %s that can be filled by another message: kNotFunctionType, 1962 in call_ids.h,
// is printed through this one.
inline constexpr uint16_t kInvalidOperands = 2701;
inline constexpr uint16_t kInvalidLvalue = 2703;
inline constexpr uint16_t kLvalueVoid = 2704;
inline constexpr uint16_t kLvalueFunction = 2705;
inline constexpr uint16_t kLvalueArray = 2706;
inline constexpr uint16_t kUnmodifiableObject = 2763;
inline constexpr uint16_t kUnmodifiableAddress = 2764;
inline constexpr uint16_t kNotModifiable = 2995;
inline constexpr uint16_t kEllipsisNotAnsi = 4120;
inline constexpr uint16_t kEllipsisInvalid = 4121;
// The third ascending run starts here and ends at 4067.
inline constexpr uint16_t kPrototypeMismatch = 2109;
inline constexpr uint16_t kEllipsisMismatch = 2110;
inline constexpr uint16_t kParameterMismatch = 2111;
inline constexpr uint16_t kParameterCount = 2114;
inline constexpr uint16_t kVoidFunctionPointer = 2431;
inline constexpr uint16_t kDifferentStructs = 2718;
inline constexpr uint16_t kConstField = 2719;
inline constexpr uint16_t kVoidReturnVoid = 2720;
inline constexpr uint16_t kVoidArgument = 2722;
inline constexpr uint16_t kVoidAssigned = 2723;
inline constexpr uint16_t kVoidReturnValue = 2724;
inline constexpr uint16_t kExtraArgument = 2725;
inline constexpr uint16_t kVoidTargetDeclared = 2726;
inline constexpr uint16_t kVoidTargetAssigned = 2727;
inline constexpr uint16_t kVoidInFunction = 2728;
// The names ending in Of have no fixed distance from their plain forms: kVoidArgumentOf is 2793
// against 2722, kExtraArgumentOf 2795 against 2725, and kArgumentMismatchOf 2797 against 2848. One
// cannot be computed from the other.
inline constexpr uint16_t kVoidArgumentOf = 2793;
inline constexpr uint16_t kExtraArgumentOf = 2795;
inline constexpr uint16_t kArgumentMismatchOf = 2797;
inline constexpr uint16_t kReturnMismatch = 2847;
inline constexpr uint16_t kArgumentMismatch = 2848;
inline constexpr uint16_t kInitMismatch = 2850;
inline constexpr uint16_t kAssignMismatch = 2851;
// The pointer forms do not run parallel to the mismatch forms above: return is 63 higher (2910
// against 2847) but argument is 64 higher (2912 against 2848), because 2911 is taken by
// kArgumentPointersOf. Pick each by name, not by an offset.
inline constexpr uint16_t kReturnPointers = 2910;
inline constexpr uint16_t kArgumentPointersOf = 2911;
inline constexpr uint16_t kArgumentPointers = 2912;
inline constexpr uint16_t kInitPointers = 2913;
inline constexpr uint16_t kAssignPointers = 2914;
inline constexpr uint16_t kAssignmentFrom = 4066;
inline constexpr uint16_t kCastNotLvalue = 4067;
// Rows that the declarations' and the declarators' messages hold.
inline constexpr uint16_t kVoidInitializer = kVoidTypeSpecified;
// An alias shares its number with the name it is set from, so a change there changes both, and one
// switch cannot have a case for each.
inline constexpr uint16_t kUselessTypeQualifier = kUselessParameterQualifier;
}  // namespace cc::m
