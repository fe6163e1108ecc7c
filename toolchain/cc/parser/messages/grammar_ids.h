// The names of the grammar's message numbers.
#pragma once

#include <cstdint>

namespace cc::m {}  // namespace cc::m
