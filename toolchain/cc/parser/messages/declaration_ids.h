// The names of the declarations' and redeclaration checks' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
// Storage classes, initializers and sizes.
inline constexpr uint16_t kVoidTypeSpecified = 2721;
inline constexpr uint16_t kFunctionStorageClass = 2559;
inline constexpr uint16_t kFunctionInitializer = 2014;
inline constexpr uint16_t kObjectStorageClass = 2561;
inline constexpr uint16_t kInitializerNotAllowed = 2562;
inline constexpr uint16_t kAutomaticSizeInvalid = 3048;
inline constexpr uint16_t kIncompleteArrayElement = 3201;
inline constexpr uint16_t kNullArraySubscript = 3021;
// Array bounds.
inline constexpr uint16_t kSubscriptConstantInvalid = 2571;
inline constexpr uint16_t kSubscriptTypeInvalid = 2564;
inline constexpr uint16_t kSubscriptNotConstant = 2572;
inline constexpr uint16_t kSubscriptZero = 2573;
inline constexpr uint16_t kSubscriptNegative = 2574;
// Declaration-level warnings.
inline constexpr uint16_t kRegisterAggregate = 2566;
inline constexpr uint16_t kExternFunctionInBlock = 3004;
inline constexpr uint16_t kFunctionInBlockStorageClass = 3003;
inline constexpr uint16_t kConstWithoutInitializer = 3242;
inline constexpr uint16_t kBlockExternRedeclaresGlobal = 3060;
inline constexpr uint16_t kHidesParameter = 2568;
inline constexpr uint16_t kParameterRedeclaredInBody = 2790;
inline constexpr uint16_t kHidesPrevious = 2569;
// Function definitions.
inline constexpr uint16_t kParameterNameMissing = 2590;
inline constexpr uint16_t kFunctionTypeRequired = 2593;
inline constexpr uint16_t kDifferentDataType = 2598;
inline constexpr uint16_t kAutoHidesExternal = 3250;
inline constexpr uint16_t kStaticHidesExternal = 3248;
inline constexpr uint16_t kTypedefHidesExternal = 3249;
// Redeclarations.
inline constexpr uint16_t kLinkageInternalExternal = 2551;
inline constexpr uint16_t kDifferentObjectTypes = 2539;
inline constexpr uint16_t kBuiltinAsStatic = 2545;
inline constexpr uint16_t kRedeclarationLinkage = 2544;
inline constexpr uint16_t kLinkageDefinition = 2556;
inline constexpr uint16_t kLinkageDeclarationOld = 2557;
inline constexpr uint16_t kLinkageDeclaration = 2558;
inline constexpr uint16_t kOldStyleHidesPrototype = 3240;
inline constexpr uint16_t kParameterTypeMismatch = 3017;
inline constexpr uint16_t kPrototypeAfterTraditional = 2460;
inline constexpr uint16_t kVoidParameterMismatch = 4051;
inline constexpr uint16_t kPromotedParameterMismatch = 2549;
// Enumerators and identifiers.
inline constexpr uint16_t kEnumeratorNotConstant = 2617;
inline constexpr uint16_t kEnumeratorOutOfRange = 3018;
inline constexpr uint16_t kUndeclaredIdentifier = 2619;
// The end of the unit.
inline constexpr uint16_t kStaticUnused = 3208;
inline constexpr uint16_t kStaticFunctionUsedUndefined = 2462;
inline constexpr uint16_t kStaticFunctionUndefined = 2463;
// The words of %s.
inline constexpr uint16_t kWordIdentifier = 1946;
inline constexpr uint16_t kWordTypedef = 1944;
inline constexpr uint16_t kWordLinkageConflict = 2993;
}  // namespace cc::m
