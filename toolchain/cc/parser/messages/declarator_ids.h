// The names of the declaration specifiers', declarators' and parameters' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
}  // namespace cc::m
