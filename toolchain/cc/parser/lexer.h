// The lexer: preprocessed source text to the grammar's tokens, with the
// current file and line for the diagnostics. Lines that begin with `#`
// go to the directive handler (directives.h) through next_char().
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "toolchain/cc/parser/tokens.h"

namespace cc {

struct CcRun;

// One per run; filled in by lexer_init. Fields are the lexer's own: the
// directive handler reads characters only through next_char().
struct LexerState {
  std::FILE* source = nullptr;
  int lookahead = -1;         // the last character read, -1 at the end
  bool at_line_start = true;  // the next character may start a directive
  bool in_asm_text = false;   // #pragma asm ... #pragma endasm lines
  bool typedef_check = false; // set by the grammar where a typedef name may start a declaration
  std::string text;           // the current token's characters
  TokenValue value{};         // the current token's value
  int held_token = -1;        // a token read ahead by next_is_paren, or -1
};

void lexer_init(CcRun& run, std::FILE* source, const std::string& source_name);
// The next token code, its value in run.lex.value; 0 at the end of input.
int next_token(CcRun& run);
// The character reader the lexer and the directive handler share: counts
// lines, and at a line's start runs the directive handler for a `#`.
int next_char(CcRun& run);
// The text of the current token ("<end of input>" at the end).
const std::string& token_text(const CcRun& run);
// True when the next token is `(` (a call of an undeclared function).
bool next_is_paren(CcRun& run);

}  // namespace cc
