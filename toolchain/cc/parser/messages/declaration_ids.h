// The names of the declarations' and redeclaration checks' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
}  // namespace cc::m
