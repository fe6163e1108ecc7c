// The demangler of the compiler's C++ names: a function name followed by
// "__", its class and its parameter types, constructors, destructors,
// operators, template instances and the compiler's own entities, turned
// into their readable text. A pure function: no state between calls.
#pragma once

#include <cstddef>

// Decodes `name` into buffer (always terminated). 1 when the whole name
// decoded and fitted; 0 for a name that is not a valid encoding or a text
// that did not fit (truncated 1, the buffer holding its first size - 1
// characters). The required size is the whole text's length + 1.
int cpp_demangle(const char* name, char* buffer, size_t size, int* truncated, size_t* required);
