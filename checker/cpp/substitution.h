// A macro's replacement with its arguments put in: the reference list of
// the definition says where each goes and in which form.
#pragma once

#include <string>
#include <vector>

#include "checker/cpp/run_state.h"

namespace cpp {

struct Argument {
  std::string raw;
  std::string expanded;
};

// The replacement text of d with the arguments (one per parameter) put
// in; comment marks removed or made blanks under the transition rules or
// -C.
std::string substitute(CppRun& run, const Definition& d, const std::vector<Argument>& args);

// The argument as `#` makes it a string literal.
void stringize(const CppRun& run, std::string& out, const std::string& raw);

}  // namespace cpp
