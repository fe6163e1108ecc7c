// A parsed symbol reference: a name with its module and function parts,
// written "module\function\name", "\name" for a global, with C++ "::"
// scopes kept inside their part.
#pragma once

#include <cstdint>

struct sym_ref {
  int32_t root;             // began at the global root and named no function
  char* module;
  char* function;
  char* name;
  int32_t scoped;           // the function or name part holds "::"
  int32_t function_scoped;  // the function part holds "::"
  char* extra;              // the display name the lookups found
};

// 0; -1 when the text is no reference (error pushed): an empty part,
// too many parts, a misplaced "::", text left over (3); no memory (264).
int sym_parse(const char* text, sym_ref* out);
// The reference at the start of text, the position after it in *end;
// nothing pushed for text left over.
int sym_parse_prefix(const char* text, sym_ref* out, const char** end);
void sym_ref_free(sym_ref* r);
// 0, or 1 when a copy could not be made (nothing kept then).
int sym_ref_copy(sym_ref* to, const sym_ref* from);
void sym_ref_set(char** part, const char* text);
