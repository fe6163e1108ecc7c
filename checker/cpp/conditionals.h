// The stack of open conditional sections and the #if operands.
#pragma once

#include <cstddef>

#include "checker/cpp/run_state.h"

namespace cpp {

// A section opened: the 512th open at once is the fatal stop F9001P.
void push_conditional(CppRun& run, const Conditional& c);

// The operand text[begin, end) of #if or #elif: expanded with `defined`
// protected and assertion tests replaced, then evaluated. False when it
// is empty, when any error was raised on the way, or after a syntax error.
bool evaluate_operand(CppRun& run, char* text, size_t begin, size_t end);

}  // namespace cpp
