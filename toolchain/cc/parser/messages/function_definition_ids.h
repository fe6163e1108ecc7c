// The names of function definitions' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
// The head of a definition.
inline constexpr uint16_t kTypedefFunctionDefinition = 3049;
inline constexpr uint16_t kFunctionReturnsInt = 2991;
inline constexpr uint16_t kDefinitionStorageClass = 2592;
inline constexpr uint16_t kDefinedButBuiltin = 4052;
inline constexpr uint16_t kBuiltinRedefined = 3455;
inline constexpr uint16_t kVoidParameterNameDropped = 2589;
// Old-style parameters.
inline constexpr uint16_t kParameterImplicitInt = 2610;
inline constexpr uint16_t kBothParameterForms = 2570;
inline constexpr uint16_t kParameterRedeclaration = 2601;
inline constexpr uint16_t kParameterNotInList = 2602;
// The promotion check of prototype parameters and its information lines.
inline constexpr uint16_t kParameterNotPromoted = 2455;
inline constexpr uint16_t kPromotionEllipsis = 2459;
inline constexpr uint16_t kPromotionDeclaration = 2457;
inline constexpr uint16_t kPromotionDefinition = 2458;
}  // namespace cc::m
