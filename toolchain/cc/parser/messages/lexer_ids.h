// The names of the lexer's message numbers.
#pragma once

#include <cstdint>

namespace cc::m {}  // namespace cc::m
