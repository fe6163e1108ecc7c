// The names of the conversions', lvalue checks' and assignment checks' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
}  // namespace cc::m
