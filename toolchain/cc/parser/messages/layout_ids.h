// The names of the struct and union layout's message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
}  // namespace cc::m
