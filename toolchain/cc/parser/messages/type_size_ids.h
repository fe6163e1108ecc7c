// The names of the type sizes' and alignments' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
}  // namespace cc::m
