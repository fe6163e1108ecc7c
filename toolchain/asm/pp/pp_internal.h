// The services the preprocessor's modules offer one another: diagnostics,
// input levels, output and markers, the scanners, the expression
// evaluator, the macro processor and the directives.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/msg/diag_line.h"
#include "platform/ascii.h"
#include "toolchain/asm/messages/asm513_ids.h"
#include "toolchain/asm/pp/pp_state.h"

namespace qasm::pp {

using OptText = std::optional<std::string>;

// Diagnostics at the innermost file level's name and current line; each
// is also kept for the line's ";E>" markers.
void error(PpRun& pp, Msg number, const OptText& insert = {});
void warning(PpRun& pp, Msg number, int level = 1, const OptText& insert = {});
[[noreturn]] void fatal(PpRun& pp, Msg number, const OptText& insert = {});
// Fatal 901 when the constant area cannot take the bytes.
void take_const(PpRun& pp, size_t bytes, const char* routine);

// ---- Input levels (pp_input.cpp)
void open_source(PpRun& pp, const std::string& name);
// Reads the next logical line of the current level into pp.line: its
// length, or -1 when the level is exhausted.
int read_line(PpRun& pp);
// The current level's next logical line when it is one physical line that
// lies whole in the file's buffer with its line end, outside any comment,
// neither continued nor long: seen in place (plat::TextReader::view_line);
// false for any other, which read_line reads.
inline bool view_next_line(PpRun& pp, plat::TextReader::LineView& view) {
  Level& lv = pp.current();
  if (lv.kind != LevelKind::File || lv.end_reached || pp.comment_open || !lv.reader.view_line(view)) return false;
  // Below the limit read_file_line cuts at, and with no backslash at the
  // end, so no continuation, trail byte or cut is in question.
  const std::string_view text = view.text;
  return text.size() <= kMaxOutput && (text.empty() || text.back() != '\\');
}

// Reads the line view_next_line gave as read_line would have, all but the
// copy into pp.line, which is left as it was.
inline void take_viewed_line(PpRun& pp, const plat::TextReader::LineView& view) {
  Level& lv = pp.current();
  lv.reader.take_viewed(view);
  // read_file_line's steps for a line it reads at once, with its end.
  pp.overflow = false;
  lv.line_base += lv.physical;
  lv.line = lv.line_base;
  lv.physical = 1;
  // read_line's, with no comment open.
  pp.statement_lines += 1;
  pp.comment_prefix = 0;
  pp.comment_whole = false;
}
void push_include(PpRun& pp, const std::string& name, uint8_t depth);
void push_macro_call(PpRun& pp, std::vector<Argument> args, std::shared_ptr<const Body> body);
void push_repeat(PpRun& pp, uint64_t remaining, std::shared_ptr<const Body> body);
// Ends the current level; true when it was the source (pass 1 ends).
bool pop_level(PpRun& pp);
// Ends an expansion level at once (#EXITM).
void end_expansion(PpRun& pp);
// Puts the innermost file level's line back to the first physical line of
// the current logical line, before the line is scanned again.
void rewind_line_count(PpRun& pp);
void free_levels(PpRun& pp);

// ---- Output (pp_output.cpp)
// The text with its continuation pairs written as backslash and line end.
std::string external_form(std::string_view text);
void write_line(PpRun& pp, std::string_view text);
// An ordinary line whose replacement leaves it changed only in its blanks
// and comments, written as replacement and write_line would write it, in
// one pass over it and without the copy between them; false, with nothing
// written but the pending counts, when the line needs the general way.
bool write_plain_line(PpRun& pp);
// The same for the line `text`, the current line seen in the reader's
// buffer before it is read.
bool write_plain_text(PpRun& pp, std::string_view text);
void write_empty_lines(PpRun& pp, uint32_t n);
void write_pending_counts(PpRun& pp);
void add_skipped(PpRun& pp, uint32_t n);
void account_directive_lines(PpRun& pp, uint32_t n);
void write_skip_marker(PpRun& pp, uint32_t n);
void write_call_marker(PpRun& pp, uint32_t n);
void write_expansion_begin(PpRun& pp);
void write_expansion_end(PpRun& pp);
void write_include_begin(PpRun& pp, uint8_t depth, const std::string& path);
void write_include_end(PpRun& pp, uint8_t depth);
void write_line_setting(PpRun& pp, uint32_t lines, uint32_t number, const std::string& name);
void flush_diagnostics(PpRun& pp);
void open_expansion_file(PpRun& pp);

// ---- Scanners (pp_scan.cpp)
void start_scan(PpRun& pp, size_t pos = 0);
const Token& next_token(PpRun& pp, Scan variant);
// Directive tokens until the line end.
void skip_to_end(PpRun& pp);
// After a directive's last argument: warning 134 once for a further token.
void expect_end(PpRun& pp);
// The name a directive needs next; without one, error 109 with the token
// found, the line is dropped and the result is false.
bool read_name(PpRun& pp, std::string& name);
// Offset just after the "*/" that closes a comment open at the start of
// the line, or npos.
size_t comment_close(const PpRun& pp, size_t from);
bool double_byte_at(const PpRun& pp, const std::string& text, size_t i);
// Letters, digits and '_': asked of nearly every byte of every line, so a
// table rather than three range tests.
inline constexpr std::array<bool, 256> kNameChars = [] {
  std::array<bool, 256> t{};
  for (int c = 0; c < 256; ++c) t[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  return t;
}();
inline bool is_name_char(unsigned char c) { return kNameChars[c]; }
// B, D, H and Q in either case: before a quote, a number's radix prefix.
inline bool is_radix_letter(unsigned char c) {
  c = plat::ascii_upper(c);
  return c == 'B' || c == 'D' || c == 'H' || c == 'Q';
}
// The end of the name token that the line scanner takes from offset i of
// `line`, where a name's byte stands (the terminator ends the line): a
// radix prefix such as B' is a name of its own.
inline size_t name_token_end(const PpRun& pp, const char* line, size_t i) {
  if (pp.set.radix_prefixes && line[i + 1] == '\'' && is_radix_letter(static_cast<unsigned char>(line[i]))) return i + 2;
  size_t end = i + 1;
  while (is_name_char(static_cast<unsigned char>(line[end]))) ++end;
  return end;
}
// Where the run of spaces and tabs from `at` ends. Nearly every source line
// starts with eight spaces or more, and both passes ask this of every run
// of blanks, so eight bytes at a time are tested against spaces: the first
// byte that is none ends the run unless it is a tab.
inline size_t blanks_end(std::string_view s, size_t at = 0) {
  constexpr uint64_t kSpaces = 0x2020202020202020ull;
  for (;;) {
    if (s.size() - at >= 8) {
      uint64_t word;
      std::memcpy(&word, s.data() + at, 8);
      const uint64_t other = word ^ kSpaces;
      if (other == 0) {
        at += 8;
        continue;
      }
      // The lowest byte that is no space comes first in memory.
      if constexpr (std::endian::native == std::endian::little) at += static_cast<size_t>(std::countr_zero(other)) / 8;
      else at += static_cast<size_t>(std::countl_zero(other)) / 8;
    } else {
      while (at < s.size() && s[at] == ' ') ++at;
    }
    if (at == s.size() || s[at] != '\t') return at;
    ++at;
  }
}
// The line's first token is a name (or the line is blank) and scanning it
// reports nothing and counts nothing: no comment goes on into the line and
// only blanks stand before it.
inline bool starts_plainly(const PpRun& pp) {
  if (pp.comment_prefix > 0) return false;
  const size_t i = blanks_end(pp.line);
  return i == pp.line.size() || is_name_char(static_cast<unsigned char>(pp.line[i]));
}

// ---- Expressions (pp_expr.cpp)
struct Value {
  uint32_t value = 0;
  bool is_signed = false;
};
// Evaluates directive tokens from the scan position; the token that ended
// the expression stays in pp.tok. On an error the rest of the line is
// dropped and the value is 0.
Value evaluate(PpRun& pp);
// The same, then warning 134 for a token after the expression.
Value evaluate_line(PpRun& pp);

// ---- Macros (macro_define.cpp, macro_replace.cpp, macro_call.cpp)
void init_macros(PpRun& pp);
// Replaces the names of pp.line from offset from; the result, the text
// before from included, is left in pp.out.
void replace_names(PpRun& pp, size_t from, bool first_verbatim);
// Replacement without a scan of tokens is open to the line (a line of
// pass 1 outside macro calls, short of the output's limit, with no comment
// open into it and none kept).
inline bool plain_way_open(const PpRun& pp, size_t line_size) {
  return !pp.set.keep_comments && pp.comment_prefix == 0 && !pp.replacing_directive && line_size <= kMaxOutput &&
         pp.macro_depth == 0;
}
inline bool plain_way_open(const PpRun& pp) { return plain_way_open(pp, pp.line.size()); }
// When replacement would leave the line (pp.line, or the same line seen in
// the reader's buffer) changed only in its blanks and comments (no name on
// it has a replacement), writes the line as it would be, the bytes before
// offset from as they are, to `to` (room for the line's size) and returns
// the end of what it wrote; otherwise nullptr, with nothing but `to`
// touched. For lines the plain way is open to. The byte after the line is
// one that stops the walk: the string's terminator, or the CR or LF that
// ends the line in the buffer.
char* put_plain_line(PpRun& pp, std::string_view line, size_t from, char* to);
// The block macro the line's first token names, or nullptr.
const Macro* macro_call_target(PpRun& pp);
// Whether the line, once its names are replaced, could call a block macro:
// false when none is defined or its first token is no macro's name.
bool may_be_call(PpRun& pp, std::string_view line);
inline bool may_be_call(PpRun& pp) { return may_be_call(pp, pp.line); }
void expand_macro_call(PpRun& pp, const Macro& macro);

void on_define(PpRun& pp);
void on_undef(PpRun& pp);
void on_purge(PpRun& pp);
void on_set(PpRun& pp);
void on_macro(PpRun& pp);
void on_repeat(PpRun& pp);
void on_endm(PpRun& pp);
void on_exitm(PpRun& pp);
void on_local(PpRun& pp);

// ---- Directives (directives.cpp, conditionals.cpp, include.cpp)
enum DirType : int {
  kTypeInclude = 1, kTypeDefine = 2, kTypeUndef = 3, kTypeIf = 4, kTypeIfdef = 5, kTypeIfndef = 6,
  kTypeElse = 7, kTypeElif = 8, kTypeEndif = 9, kTypeMacro = 10, kTypeRepeat = 11, kTypeLocal = 12,
  kTypeExitm = 13, kTypeEndm = 14, kTypeSet = 15, kTypeLine = 16, kTypePurge = 17, kTypeError = 18,
  kTypePragma = 19,
};

struct DirectiveRow {
  const char* name;
  int expand;   // 0 as written; 1 the rest replaced; 2 the same, the first name verbatim
  int type;
  void (*handler)(PpRun&);
};

enum class LineClass { Empty, LoneHash, Directive, Ordinary };

// Counts the physical lines the statement took so far as directive lines.
void account_statement(PpRun& pp);
// The class of a line that starts outside a comment when its first bytes
// tell it without a scan: an ordinary line or a line comment; false when
// only the scan can tell.
bool class_at_sight(const PpRun& pp, std::string_view line, LineClass& cls);
// Classifies pp.line; for a directive the scan stands after its name.
LineClass classify(PpRun& pp, const DirectiveRow** row);
// Replaces the line when the row asks for it, runs the handler and writes
// the line's diagnostics; then skips false groups as long as one is open.
void run_directive(PpRun& pp, const DirectiveRow& row);
// Reads lines up to the directive that ends (or, when switching, switches)
// the innermost group: 0 with *found set, or -1 at the end of the input.
int skip_group(PpRun& pp, bool switching, const DirectiveRow** found);

void on_if(PpRun& pp);
void on_ifdef(PpRun& pp);
void on_ifndef(PpRun& pp);
void on_else(PpRun& pp);
void on_elif(PpRun& pp);
void on_endif(PpRun& pp);
void on_include(PpRun& pp);
void on_line(PpRun& pp);
void on_error(PpRun& pp);
void on_pragma(PpRun& pp);

}  // namespace qasm::pp
