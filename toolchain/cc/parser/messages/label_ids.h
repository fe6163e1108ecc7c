// The names of labels' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
}  // namespace cc::m
