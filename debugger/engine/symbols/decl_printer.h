// The three texts of a symbol the windows show: its C or C++
// declaration, its storage class and its location.
#pragma once

#include <cstddef>

#include "debugger/engine/symbols/symbol_info.h"

// Each returns 0 with the text in buffer (cut to size - 1 characters);
// the declaration 269 when the work buffer of a constructor's or
// destructor's name cannot be had.
int type_print_decl(const SymbolInfo* info, char* buffer, size_t size);
int type_print_location(const SymbolInfo* info, const char* qualified, char* buffer, size_t size);
int type_print_storage(const SymbolInfo* info, char* buffer, size_t size);
