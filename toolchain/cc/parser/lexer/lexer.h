// The lexer: preprocessed source text to the grammar's tokens, with the
// current file and line for the diagnostics. Lines that begin with `#`
// go to the directive handler (directives.h) through next_char().
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "toolchain/cc/parser/lexer/keywords.h"
#include "toolchain/cc/parser/lexer/tokens.h"

namespace cc {

struct FrontRun;

inline constexpr int kNoChar = -2;  // no character held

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
  // The grammar's lookahead token while it holds one, else -1: what
  // next_is_paren tests before it looks at the input.
  int held_token = -1;

  // The reader: the source in large blocks, a carriage return before a
  // line feed dropped, a Ctrl-Z at the very end taken as the end.
  std::vector<unsigned char> buffer;
  size_t pos = 0, end = 0;
  bool source_done = false;
  int peeked = kNoChar;       // the next character, read but not yet counted
  int held_char = kNoChar;    // a character next_char returned that no token has taken yet
  bool in_literal = false;    // literal or comment: no directive at a line's start

  // Settings of the run, fixed by lexer_init.
  KeywordSlots keywords;
  bool accept_comments = false;
  bool binary_constants = false;
  bool shift_jis = true;
  bool plain_char_signed = false;
};

// Once the front end's tables are set up (types, trees, scopes): the
// keywords and literals follow the switches, and the diagnostics name
// source_name from line 1. A null source is an empty text.
void lexer_init(FrontRun& run, std::FILE* source, const std::string& source_name);
// The next token code, its value in run.lex.value; 0 at the end of input.
int next_token(FrontRun& run);
// The character reader the lexer and the directive handler share: counts
// lines (a line feed counts as it is read), and at a line's start skips
// blanks and runs the directive handler for a `#`, then answers a blank.
int next_char(FrontRun& run);
// The text of the current token ("<end of input>" at the end).
const std::string& token_text(const FrontRun& run);
// True when the next token is `(` (a call of an undeclared function).
bool next_is_paren(FrontRun& run);

}  // namespace cc
