/*
 * Turns source characters into tokens through a chain of one-character readers. Raw bytes come
 * from a block buffer, source_char settles line ends, and next_char counts lines and hands a `#`
 * at a line's start to the directive handler. lex_peek and lex_take sit on top with one character
 * of lookahead, held either in `peeked` (not yet counted) or in `held_char` (already through
 * next_char). next_token picks the token by its first character and leaves the spelling in
 * lex.text and the value in lex.value, which the next call overwrites. lexer_init must run first,
 * since it sizes the buffer and fixes the settings.
 */
#include "toolchain/cc/parser/lexer/lexer.h"

#include <string_view>

#include "toolchain/cc/common/catalogue.h"
#include "toolchain/cc/parser/lexer/char_classes.h"
#include "toolchain/cc/parser/directives.h"
#include "toolchain/cc/parser/lexer/lexer_input.h"
#include "toolchain/cc/parser/front_run.h"

namespace cc {

namespace {

constexpr size_t kBlockSize = 64 * 1024;
constexpr uint32_t kIdentLimit = 65534;
constexpr int kCtrlZ = 0x1a;

// The optional lexical warnings: the language modes whose preset turns
// each on, and the lowest warning level whose group adds it (0: none).
// The presets are those of the whole front end; a mode letter other than
// A, C and S is mode T.
struct OptionalWarning {
  uint16_t number;
  const char* modes;
  int level;
};
constexpr OptionalWarning kOptionalWarnings[] = {
    {m::kUnknownEscape, "ACST", 2}, {m::kUnknownEscapeOctal, "ACST", 2},
    {m::kMultiChar, "C", 2},        {m::kLongLongConst, "ACST", 0},
    {m::kAlertEscape, "ST", 0},     {m::kHexEscape, "ST", 5},
};

// The next byte, refilling the buffer when it is used up; -1 at the end, and again on later calls
// because source_done stays set.
int source_byte(LexerState& lx) {
  if (lx.pos == lx.end) {
    if (lx.source_done || !lx.source) return -1;
    lx.end = std::fread(lx.buffer.data(), 1, lx.buffer.size(), lx.source);
    lx.pos = 0;
    if (lx.end == 0) {
      lx.source_done = true;
      return -1;
    }
  }
  return lx.buffer[lx.pos++];
}

int source_peek_byte(LexerState& lx) {
  const int c = source_byte(lx);
  // A refill sets pos to 0 before the byte is read, so stepping back one stays inside the block.
  if (c >= 0) --lx.pos;
  return c;
}

// One character of the text: CR LF as LF, a Ctrl-Z as the last byte as
// the end.
int source_char(LexerState& lx) {
  const int c = source_byte(lx);
  if (c == '\r' && source_peek_byte(lx) == '\n') return source_byte(lx);
  if (c == kCtrlZ && source_peek_byte(lx) < 0) return -1;
  return c;
}

int raw_take(LexerState& lx) {
  if (lx.peeked != kNoChar) {
    const int c = lx.peeked;
    lx.peeked = kNoChar;
    return c;
  }
  return source_char(lx);
}

// Looks ahead without counting a line: the character waits in `peeked` until raw_take hands it on.
// kNoChar differs from -1, so the end of input can be held too.
int raw_peek(LexerState& lx) {
  if (lx.peeked == kNoChar) lx.peeked = source_char(lx);
  return lx.peeked;
}

bool is_alpha(int c) { return char_is(c, kClassAlpha); }

// Sets the value of a token that needs no more than a number; operators sharing a token are told
// apart by it, as `==` (22) and `!=` (23) are under kTokEqOp.
int simple(FrontRun& run, int token, intptr_t value = 0) {
  run.lex.value.number = value;
  return token;
}

// The next character is c: taken into the text.
bool take_if(FrontRun& run, int c) {
  if (lex_peek(run) != c) return false;
  lex_take_text(run);
  return true;
}

int identifier(FrontRun& run) {
  LexerState& lx = run.lex;
  bool cut = false;
  while (is_ident_char(lex_peek(run))) {
    const int c = lex_take(run);
    // Characters past the limit are still taken, so that the tail of a long name does not become a
    // token of its own.
    if (lx.text.size() < kIdentLimit)
      lx.text.push_back(static_cast<char>(c));
    else
      cut = true;
  }
  if (cut || lx.text.size() >= kIdentLimit) lex_warning(run, m::kIdentTruncated, {lx.text});
  check_site(run, CheckSite::kIdentifier, lx.text);
  // Keywords are looked up first and so do not enter the scope tables. One whose switch is off is
  // not found and goes on as an ordinary identifier.
  if (const KeywordRow* k = keyword_lookup(lx.keywords, lx.text)) return simple(run, k->token, k->value);
  IdentRec* id = ident_enter(run.scopes, run.scopes.ordinary, lx.text.data(), static_cast<uint32_t>(lx.text.size()));
  lx.value.ident = id;
  if (lx.typedef_check) {
    SymbolRec* sym = ident_visible(id);
    if (sym && (sym->sym_kind == kSymTypeName || sym->sclass == kScTypedef)) {
      sym->sflags |= kSymUsed;
      return kTokTypedefName;
    }
  }
  return kTokIdent;
}

// After the `/*`: up to the `*/`, two-byte characters skipped whole. False
// at the end of input.
bool skip_comment(FrontRun& run) {
  LexerState& lx = run.lex;
  // Keeps next_char from running a directive for a `#` at the start of a line inside the comment;
  // lines are still counted.
  lx.in_literal = true;
  bool closed = false;
  for (int c = lex_take(run); c >= 0; c = lex_take(run)) {
    if (c == '*' && lex_peek(run) == '/') {
      lex_take(run);
      closed = true;
      break;
    }
    if (mb_lead(c, lx.shift_jis) && mb_trail(lex_peek(run), lx.shift_jis)) lex_take(run);
  }
  lx.in_literal = false;
  if (!closed) lex_error(run, m::kEofInComment);
  return closed;
}

// Characters no token starts with: reported and skipped.
void invalid_character(FrontRun& run, int c) {
  if (c == '$') {
    check_site(run, CheckSite::kDollar);
    lex_error(run, m::kInvalidDollar);
  } else if (c == '\\') {
    lex_error(run, m::kInvalidBackslash);
  } else if (c >= 0x20 && c < 0x7f) {
    lex_error(run, m::kInvalidChar, {static_cast<char>(c)});
  } else {
    lex_error(run, m::kInvalidCharOctal, {static_cast<int64_t>(c)});
  }
}

}  // namespace

void lex_error(FrontRun& run, uint16_t number, const DiagArgs& args) {
  run.diag.error_of(number, args);
}

void lex_warning(FrontRun& run, uint16_t number, const DiagArgs& args) {
  run.diag.warning_of(number, args);
}

// A number missing from the table is on. Otherwise it is on by language mode, by warning level or
// by a preset: in mode A, kHexEscape ("ST", 5) needs the warning group of level 5 or a preset S or
// T.
bool lex_warning_on(const FrontRun& run, uint16_t number) {
  char mode = run.opt.language ? run.opt.language : 'A';
  if (mode != 'A' && mode != 'C' && mode != 'S') mode = 'T';
  // Llonglong accepts `long long' without a word.
  if (number == m::kLongLongConst && run.sw[Named::kLongLong]) return false;
  for (const OptionalWarning& w : kOptionalWarnings) {
    if (w.number != number) continue;
    const std::string_view modes(w.modes);
    if (modes.find(mode) != std::string_view::npos || run.sw.warning_group(w.level)) return true;
    for (char preset : run.profile.presets)
      if (modes.find(preset) != std::string_view::npos) return true;
    return false;
  }
  return true;
}

void lexer_init(FrontRun& run, std::FILE* source, const std::string& source_name) {
  LexerState& lx = run.lex;
  // Clears what an earlier run left, so it comes before the settings.
  lx = LexerState{};
  lx.source = source;
  // fread asks for buffer.size() bytes; an empty buffer would read nothing and pass for the end of
  // input.
  lx.buffer.resize(kBlockSize);
  lx.text.reserve(256);
  // The language mode is set by now (A when none was chosen).
  keyword_slots_init(lx.keywords, preset_other_than(run, 'C'), run.sw[Named::kRestrict] != 0);
  lx.accept_comments = run.sw[Named::kAcceptComment] != 0 || preset_in_force(run, 'T');
  lx.binary_constants = run.sw[Named::kBinary] != 0;
  lx.shift_jis = run.sw[Named::kKanjiSjis] != 0;
  lx.plain_char_signed = !(run.types.templates[kTyChar].tflags & kTflagUnsigned);
  DiagState& d = run.diag.state();
  d.file = source_name;
  d.line = 1;
}

int next_char(FrontRun& run) {
  LexerState& lx = run.lex;
  int c = raw_take(lx);
  // Assembler text keeps its lines as written: its labels stand in the
  // first column.
  if (lx.at_line_start && !lx.in_literal && !lx.in_asm_text) {
    while (is_blank(c)) c = raw_take(lx);
    if (c == '#') {
      // Cleared before the handler runs, because it reads through next_char too and a second `#`
      // on the line must not start another directive.
      lx.at_line_start = false;
      directive_line(run);
      // Returns without the line count below: at_line_start stays as the handler's reading left
      // it, and if that took the line feed, the next line may start with a directive again.
      lx.lookahead = ' ';
      return ' ';
    }
  }
  if (c == '\n') {
    ++run.diag.state().line;
    lx.at_line_start = true;
  } else if (c >= 0) {
    lx.at_line_start = false;
  }
  lx.lookahead = c;
  return c;
}

int lex_peek(FrontRun& run) {
  LexerState& lx = run.lex;
  // A character already through next_char comes first: its line is counted and its directive has
  // run.
  if (lx.held_char != kNoChar) return lx.held_char;
  if (lx.at_line_start && !lx.in_literal) return lx.held_char = next_char(run);
  return raw_peek(lx);
}

int lex_take(FrontRun& run) {
  LexerState& lx = run.lex;
  if (lx.held_char != kNoChar) {
    const int c = lx.held_char;
    lx.held_char = kNoChar;
    return c;
  }
  return next_char(run);
}

int lex_take_text(FrontRun& run) {
  const int c = lex_take(run);
  if (c >= 0) run.lex.text.push_back(static_cast<char>(c));
  return c;
}

const std::string& token_text(const FrontRun& run) { return run.lex.text; }

// Blanks and line feeds on the way are dropped, which next_token would do anyway, and a directive
// on a crossed line runs here. The first other character is only looked at.
bool next_is_paren(FrontRun& run) {
  if (run.lex.held_token >= 0) return run.lex.held_token == kTokLParen;
  for (int c = lex_peek(run);; c = lex_peek(run)) {
    if (c != '\n' && !is_blank(c)) return c == '(';
    lex_take(run);
  }
}

int next_token(FrontRun& run) {
  LexerState& lx = run.lex;
  for (;;) {
    const int c = lex_take(run);
    if (c < 0) {
      lx.text = "<end of input>";
      lx.value.number = 0;
      return kTokEnd;
    }
    if (c == '\n' || is_blank(c)) continue;
    lx.text.assign(1, static_cast<char>(c));
    lx.value.number = 0;
    // Tested before identifiers, since `L` is a letter: `L"a"` is a wide string, `La` a name.
    if (c == 'L' && (lex_peek(run) == '"' || lex_peek(run) == '\'')) {
      const int quote = lex_take_text(run);
      return quote == '"' ? scan_string(run, true) : scan_char_constant(run, true);
    }
    if (is_alpha(c)) return identifier(run);
    if (is_digit(c) || (c == '.' && is_digit(lex_peek(run)))) return scan_number(run, c);
    switch (c) {
      case '"': return scan_string(run, false);
      case '\'': return scan_char_constant(run, false);
      case '(': return simple(run, kTokLParen);
      case ')': return simple(run, kTokRParen);
      case ',': return simple(run, kTokComma);
      case ';': return simple(run, kTokSemicolon);
      case '?': return simple(run, kTokQuestion);
      case ':': return simple(run, kTokColon);
      case '[': return simple(run, kTokLBracket);
      case ']': return simple(run, kTokRBracket);
      case '{': return simple(run, kTokLBrace);
      case '}': return simple(run, kTokRBrace);
      case '~': return simple(run, kTokTilde);
      case '!': return take_if(run, '=') ? simple(run, kTokEqOp, 23) : simple(run, kTokNot);
      case '=': return take_if(run, '=') ? simple(run, kTokEqOp, 22) : simple(run, kTokAssignOp, 9);
      case '^': return take_if(run, '=') ? simple(run, kTokAssignOp, 12) : simple(run, kTokCaret);
      case '%': return take_if(run, '=') ? simple(run, kTokAssignOp, 16) : simple(run, kTokMulOp, 31);
      case '&':
        if (take_if(run, '&')) return simple(run, kTokAndAnd);
        return take_if(run, '=') ? simple(run, kTokAssignOp, 17) : simple(run, kTokAmp);
      case '|':
        if (take_if(run, '|')) return simple(run, kTokOrOr);
        return take_if(run, '=') ? simple(run, kTokAssignOp, 13) : simple(run, kTokBar);
      case '+':
        if (take_if(run, '+')) return simple(run, kTokIncOp, kValueIncrement);
        return take_if(run, '=') ? simple(run, kTokAssignOp, 18) : simple(run, kTokAddOp, kValuePlus);
      case '-':
        if (take_if(run, '-')) return simple(run, kTokIncOp, kValueDecrement);
        if (take_if(run, '>')) return simple(run, kTokArrow);
        return take_if(run, '=') ? simple(run, kTokAssignOp, 19) : simple(run, kTokAddOp, kValueMinus);
      case '*':
        if (take_if(run, '=')) return simple(run, kTokAssignOp, 14);
        // The `/` stays for the next token.
        if (lex_peek(run) == '/') lex_warning(run, m::kCommentEndOutside);
        return simple(run, kTokStar);
      case '/':
        if (lx.accept_comments && lex_peek(run) == '*') {
          lex_take(run);
          if (!skip_comment(run)) {
            lx.text = "<end of input>";
            return kTokEnd;
          }
          continue;
        }
        return take_if(run, '=') ? simple(run, kTokAssignOp, 15) : simple(run, kTokMulOp, 30);
      case '<':
        // The longest operator wins: `<<=` is taken as one token with value 10, `<<` as 28, `<=`
        // as 25 and `<` as 24.
        if (take_if(run, '<')) return take_if(run, '=') ? simple(run, kTokAssignOp, 10) : simple(run, kTokShiftOp, 28);
        return take_if(run, '=') ? simple(run, kTokRelOp, 25) : simple(run, kTokRelOp, 24);
      case '>':
        if (take_if(run, '>')) return take_if(run, '=') ? simple(run, kTokAssignOp, 11) : simple(run, kTokShiftOp, 29);
        return take_if(run, '=') ? simple(run, kTokRelOp, 27) : simple(run, kTokRelOp, 26);
      case '.':
        if (take_if(run, '.')) {
          if (take_if(run, '.')) return simple(run, kTokEllipsis);
          // The second dot is taken by now and only one character can be looked at, so `..` is
          // reported and dropped whole.
          lex_error(run, m::kInvalidDotDot);
          continue;
        }
        return simple(run, kTokDot);
      default:
        invalid_character(run, c);
        continue;
    }
  }
}

}  // namespace cc
