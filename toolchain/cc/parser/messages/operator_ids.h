// The names of the operator checks' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
}  // namespace cc::m
