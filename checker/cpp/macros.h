// Macro definitions: #define and #undef (also for -D and -U), the
// built-in macros, the prepared form of a replacement and its references.
#pragma once

#include <string_view>

#include "checker/cpp/run_state.h"

namespace cpp {

// The rest of a #define or #undef line, text[begin, end).
void define_macro(CppRun& run, char* text, size_t begin, size_t end);
void undefine_macro(CppRun& run, char* text, size_t begin, size_t end);

// The built-in macros and the names entered without a definition
// (`defined`, `machine`, `cpu`, `system`), before the options.
void enter_builtins(CppRun& run);
// __STDC__ and __cplusplus as the mode has them (the mode's row).
void set_language_macros(CppRun& run, int stdc, bool cplusplus);

enum class CommandLineWhat : uint8_t { kDefine, kUndefine, kAssert };
// -D, -U and -A: the text handled as the rest of a directive line.
void command_line_definition(CppRun& run, std::string_view text, CommandLineWhat what);

// Removes the definition of a name, whatever its kind (-undef and the like).
void drop_definition(CppRun& run, std::string_view name);

// True when two definitions are the same for a redefinition.
bool same_definition(const Definition& a, const Definition& b);

}  // namespace cpp
