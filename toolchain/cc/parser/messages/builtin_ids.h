// The names of the built-in functions' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
}  // namespace cc::m
