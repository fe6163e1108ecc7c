// The names of function definitions' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
}  // namespace cc::m
