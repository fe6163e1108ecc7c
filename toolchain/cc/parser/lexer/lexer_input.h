// What the lexer's files share: looking at and taking characters, and its
// reports. Not for the directive handler, which reads through next_char.
#pragma once

#include <cstdint>
#include <string>

#include "toolchain/cc/common/diag.h"
#include "toolchain/cc/parser/lexer/lexer.h"

namespace cc {

struct FrontRun;
struct TreeNode;

// The next character without taking it. Within a line it is looked at in
// the source, so a line feed after a token is not counted before the
// token's reports are made; at a line's start it is read through
// next_char, so that a directive runs first.
int lex_peek(FrontRun& run);
// Takes the next character.
int lex_take(FrontRun& run);
// Takes the next character and adds it to the token text.
int lex_take_text(FrontRun& run);

void lex_error(FrontRun& run, uint16_t number, const DiagArgs& args = {});
void lex_warning(FrontRun& run, uint16_t number, const DiagArgs& args = {});
// The optional warnings, each on from its warning level.
bool lex_warning_on(const FrontRun& run, uint16_t number);

// Numbers, character constants and strings; the first character is taken
// and in the token text.
int scan_number(FrontRun& run, int first);
int scan_char_constant(FrontRun& run, bool wide);
int scan_string(FrontRun& run, bool wide);

}  // namespace cc
