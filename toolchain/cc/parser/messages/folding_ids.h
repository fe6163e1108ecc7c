// The names of constant folding's, sizeof's and the constant ranges' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
}  // namespace cc::m
