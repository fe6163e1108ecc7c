// The entry points through which commands, built-ins and dialogs turn
// argument texts into addresses, numbers, typed values and names.
#pragma once

#include <cstdint>

#include "debugger/engine/records.h"

struct EvalResult;

int expr_to_addr(const char* text, deb_addr* out);
// The value with its text (val_to_text in the current radix with its
// prefix); an object without a value (a structure) keeps its address,
// whose text stands for it. 0, or non-zero with the error pushed.
int expr_to_value(const char* text, EvalResult* out);
// An address with an optional bit after the last ":" (0-7, else 15).
int expr_to_bitaddr(const char* text, deb_addr* out);
// radix 0: the current one; another is used for the evaluation only.
int expr_to_int(const char* text, typed_value* out, int radix);
int expr_to_uint(const char* text, uint32_t* out, int radix);
// A floating value to the precision of a size (8 double, 12 extended,
// else single).
int value_set_size(typed_value* v, int size);
// A name or a double-quoted text; what follows it: error 3.
int name_arg(const char* text, char** out);
