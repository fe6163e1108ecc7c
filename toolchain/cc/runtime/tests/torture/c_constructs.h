// The constructs of a torture program that put it outside what ccores
// compiles: the seven reasons a program may be left out of the suite.
// The scan works on the source as written (comments and the insides of
// literals set aside, `#if 0` blocks passed over), so a construct named
// in a comment or a string is never taken for one in the code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torture {

enum class Reason {
  kC99Syntax,
  kLongLong,
  kBuiltin,
  kAttribute,
  kStatementExpression,
  kNestedFunction,
  kComplexOrVector,
};

// The reason's words as the list of programs left out writes them.
const char* reason_text(Reason reason);
// The reason those words name; false for any other words.
bool reason_from_text(std::string_view text, Reason& reason);

struct Finding {
  Reason reason;
  int line;           // where it was seen first (1-based)
  std::string what;   // the construct in a few words
};

// Every reason the source shows, each once, at its first sighting, in the
// order of the enumeration.
std::vector<Finding> find_constructs(std::string_view source);

// The reason to write for a program showing these findings: the first of
// complex or vector types, nested functions, statement expressions,
// __attribute__, __builtin_, long long, C99 syntax (the most particular
// first). The findings must not be empty.
Reason leading_reason(const std::vector<Finding>& findings);

}  // namespace torture
