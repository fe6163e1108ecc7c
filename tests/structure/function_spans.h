// The functions of a C++ source by their bodies: each body opened at
// namespace or class scope, from its opening brace to its closing one.
// Lambdas and local classes belong to the function they stand in. Enough
// of the language to find braces: comments, texts, raw texts, character
// literals and digit separators, and preprocessor lines, of whose
// conditionals the first branch is read (as `#if 0` reads its `#else`).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace structure {

struct FunctionSpan {
  std::string name;  // as written before its parameters ("Foo::Bar")
  int name_line = 0;  // 1-based
  int open_line = 0;  // of the opening brace
  int close_line = 0;
  int lines() const { return close_line - open_line + 1; }
};

std::vector<FunctionSpan> ScanFunctions(std::string_view source);

// The source with comments, preprocessor lines and the insides of texts
// and character literals blanked (their quotes kept), line breaks kept.
std::string BlankNonCode(std::string_view source);

}  // namespace structure
