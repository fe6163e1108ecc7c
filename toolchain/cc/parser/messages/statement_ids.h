// The names of the statement checks' and the statement list's message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
inline constexpr uint16_t kBothReturns = 2002;
inline constexpr uint16_t kInefficientOperation = 2032;
inline constexpr uint16_t kStatementNotReached = 2033;
inline constexpr uint16_t kExpectedToReturnValue = 2034;
inline constexpr uint16_t kCaseValueTruncated = 2464;
inline constexpr uint16_t kDuplicateCase = 2752;
inline constexpr uint16_t kDuplicateDefault = 2753;
inline constexpr uint16_t kSwitchNotIntegral = 2754;
inline constexpr uint16_t kUsedBeforeSet = 2757;
inline constexpr uint16_t kReturnWithoutValue = 2761;
inline constexpr uint16_t kCaseNotIntegral = 2772;
inline constexpr uint16_t kCaseNotConstant = 2773;
inline constexpr uint16_t kReachesEndWithoutReturn = 2990;
inline constexpr uint16_t kDefaultOutsideSwitch = 3090;
inline constexpr uint16_t kEndOfLoopNotReached = 3233;
inline constexpr uint16_t kLoopNotEntered = 3234;
inline constexpr uint16_t kReturnLocalAddress = 3420;
inline constexpr uint16_t kReturnParameterAddress = 3421;
inline constexpr uint16_t kCaseOutsideSwitch = 4047;
inline constexpr uint16_t kSwitchWithoutDefault = 4054;
}  // namespace cc::m
