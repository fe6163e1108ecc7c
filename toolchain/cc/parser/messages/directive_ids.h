// The names of the directive's message numbers.
#pragma once

#include <cstdint>

namespace cc::m {}  // namespace cc::m
