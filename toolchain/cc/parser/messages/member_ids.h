// The names of tags', members', bit-fields' and enumerators' message numbers.
#pragma once

#include <cstdint>

namespace cc::m {
}  // namespace cc::m
