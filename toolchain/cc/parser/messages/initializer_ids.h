// The names of the initializer messages' numbers.
#pragma once

#include <cstdint>

namespace cc::m {
}  // namespace cc::m
