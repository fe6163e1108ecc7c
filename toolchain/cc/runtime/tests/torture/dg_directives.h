// The DejaGnu directives of a torture program (`{ dg-... }` in its
// comments) weighed against the target ccrun runs the suite on: whether
// the program is meant to run there, and what it needs besides its own
// source (more sources, macros).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torture {

// The target as the directives ask about it.
struct Target {
  std::string triplet = "m513-unknown-elf";
  int int_bits = 16;
  int long_bits = 32;
  int pointer_bits = 16;  // by the memory model: 16 in S
  long stack_bytes = 8192;  // crt0's STACK section
};

struct DgPlan {
  // Empty: the program runs. Else the directive that keeps it out, as
  // written (`dg-require-effective-target int32plus`, `dg-options -std=c99`).
  std::string skip;
  std::vector<std::string> sources;  // dg-additional-sources, beside the program
  std::vector<std::string> defines;  // NAME or NAME=VALUE for the preprocessor
};

DgPlan plan_directives(std::string_view source, const Target& target);

// The effective-target keyword on this target (gcc's names); false for a
// keyword it does not know.
bool effective_target(std::string_view keyword, const Target& target);

}  // namespace torture
