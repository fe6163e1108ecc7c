// The names of the statement checks' and the statement list's message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
}  // namespace cc::m
