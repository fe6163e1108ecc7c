// The names of identifiers', calls' and string literals' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
}  // namespace cc::m
