// The tokens of a C source as written, for the scans of the torture
// programs: comments and the insides of literals set aside, `#if 0`
// blocks passed over, the tokens of preprocessing directives marked.
#pragma once

#include <string_view>
#include <vector>

namespace torture {

enum class Kind { kIdent, kNumber, kPunct, kLiteral };

struct Token {
  std::string_view text;  // into the source
  int line;
  Kind kind;
  bool directive;  // part of a preprocessing directive
};

std::vector<Token> tokenize(std::string_view source);

}  // namespace torture
