// The names of ir_record message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
}  // namespace cc::m
