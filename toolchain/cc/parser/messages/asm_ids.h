// The names of asm message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
}  // namespace cc::m
