// Texts of symbols: a C++ name reduced to its qualified name, the
// symbol path of a reference ("module\function\name", "\global") and of
// an address.
#pragma once

#include <cstddef>
#include <cstdint>

#include "debugger/engine/symbols/sym_ref.h"

// 0 with the qualified name in out; -1 when the name cannot be demangled
// or needs no reduction; 269 when memory runs out.
int sym_demangle_text(const char* mangled, char* out, size_t size);
// -1 with the qualified name in out (2048 bytes); 0 otherwise.
int cpp_qualified_name(const char* mangled, char* out);
int cpp_has_scope(const char* name);
// The reduction of a demangled text to its qualified name.
void cpp_reduce_text(const char* text, char* out, size_t size);

// The symbol path; -1 on failure, else the room left.
int sym_path_text(const sym_ref* r, char* out, int size);
// The path of the symbol at the address; 1, or 0 when none.
int addr_to_symbol_text(uint32_t address, char* out, int size);
int addr_symbol_path_text(uint32_t address, char* out, int size);
