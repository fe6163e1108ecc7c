// The directive table and its lookup, the classification of a line, the
// running of a directive with its replacement and diagnostics, and the
// small directives #LINE, #ERROR and #PRAGMA.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/ascii.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/driver.h"
#include "toolchain/asm/pp/pp_internal.h"

namespace qasm::pp {
namespace {

constexpr DirectiveRow kDirectives[] = {
    {"#DEFINE", 0, kTypeDefine, on_define},   {"#IFDEF", 0, kTypeIfdef, on_ifdef},
    {"#IFNDEF", 0, kTypeIfndef, on_ifndef},   {"#IF", 1, kTypeIf, on_if},
    {"#ELSE", 0, kTypeElse, on_else},         {"#ENDIF", 0, kTypeEndif, on_endif},
    {"#INCLUDE", 1, kTypeInclude, on_include}, {"#UNDEF", 0, kTypeUndef, on_undef},
    {"#ELIF", 1, kTypeElif, on_elif},         {"#MACRO", 0, kTypeMacro, on_macro},
    {"#REPEAT", 1, kTypeRepeat, on_repeat},   {"#ENDM", 0, kTypeEndm, on_endm},
    {"#EXITM", 0, kTypeExitm, on_exitm},      {"#LOCAL", 1, kTypeLocal, on_local},
    {"#SET", 2, kTypeSet, on_set},            {"#LINE", 1, kTypeLine, on_line},
    {"#PURGE", 0, kTypePurge, on_purge},      {"#ERROR", 1, kTypeError, on_error},
    {"#PRAGMA", 0, kTypePragma, on_pragma},
};
constexpr size_t kDirectiveCount = sizeof kDirectives / sizeof kDirectives[0];

// The rows by name, for the binary search.
constexpr std::array<const DirectiveRow*, kDirectiveCount> kSorted = [] {
  std::array<const DirectiveRow*, kDirectiveCount> rows{};
  for (size_t i = 0; i < kDirectiveCount; ++i) rows[i] = &kDirectives[i];
  std::sort(rows.begin(), rows.end(), [](const DirectiveRow* a, const DirectiveRow* b) {
    return std::string_view(a->name) < std::string_view(b->name);
  });
  return rows;
}();

const DirectiveRow* find_directive(const std::string& key) {
  auto it = std::lower_bound(kSorted.begin(), kSorted.end(), key,
                             [](const DirectiveRow* row, const std::string& k) { return row->name < std::string_view(k); });
  if (it == kSorted.end() || key != (*it)->name) return nullptr;
  return *it;
}

// The handler with its replacement, line count and diagnostics.
void execute(PpRun& pp, const DirectiveRow& row) {
  if (row.expand) {
    const size_t from = pp.pos;
    // The skipped count belongs to written lines; a directive's lines are
    // all counted as directive lines.
    const uint32_t skipped = pp.skipped;
    const bool comment_open = pp.comment_open;
    pp.replacing_directive = true;
    replace_names(pp, from, row.expand == 2);
    pp.replacing_directive = false;
    // A kept comment is still in the line, and the directive scanner reads
    // it on over the following lines itself; a comment that became a blank
    // goes on in the following lines as after an ordinary line.
    if (pp.set.keep_comments) pp.comment_open = comment_open;
    pp.skipped = skipped;
    pp.line.swap(pp.out);
    rewind_line_count(pp);
    start_scan(pp, from);
  }
  pp.directive_text = pp.line;
  pp.in_directive = true;
  row.handler(pp);
  pp.in_directive = false;
  if (row.type != kTypeLine) account_statement(pp);
  flush_diagnostics(pp);
}

// A line whose first byte after its blanks is one of these is ordinary:
// it starts a name or an operator that is not '#', and scanning it reports
// nothing and counts nothing (no comment, quote, backslash, joined line or
// double-byte character can start with it).
constexpr std::array<bool, 256> kOpensOrdinary = [] {
  std::array<bool, 256> t{};
  for (int c = 0x21; c < 0x7F; ++c) t[c] = std::string_view("#/;!\"'\\").find(static_cast<char>(c)) == std::string_view::npos;
  return t;
}();
static_assert(kOpensOrdinary['.'] && kOpensOrdinary['A'] && kOpensOrdinary['_'] && !kOpensOrdinary['#'] &&
              !kOpensOrdinary['/'] && !kOpensOrdinary['\\'] && !kOpensOrdinary['"'] && !kOpensOrdinary[' '] &&
              !kOpensOrdinary['\t'] && !kOpensOrdinary[0x80]);

bool opens_ordinary_line(unsigned char c) { return kOpensOrdinary[c]; }

}  // namespace

void account_statement(PpRun& pp) {
  const uint32_t n = pp.statement_lines;
  pp.statement_lines = 0;
  if (n) account_directive_lines(pp, n);
}

bool class_at_sight(const PpRun& pp, std::string_view s, LineClass& cls) {
  // Most lines start with a blank, then a mnemonic, a label or a
  // directive's '.': no scan needed to see that they are no directive.
  const size_t i = blanks_end(s);
  if (i == s.size()) return false;
  const char c = s[i];
  if (opens_ordinary_line(static_cast<unsigned char>(c))) {
    cls = LineClass::Ordinary;
    return true;
  }
  // A comment line: the scan would pass the comment to the line's end
  // and find nothing, counting only the joined lines in it.
  const bool line_comment = (c == ';' && !pp.set.semicolon_separates) ||
                            (c == '!' && !pp.set.bang_is_operator && !pp.replacing_directive) ||
                            (c == '/' && i + 1 < s.size() && s[i + 1] == '/');
  if (!line_comment || s.find(kJoinFeed, i) != std::string_view::npos) return false;
  cls = LineClass::Empty;
  return true;
}

LineClass classify(PpRun& pp, const DirectiveRow** row) {
  if (LineClass cls; pp.comment_prefix == 0 && class_at_sight(pp, pp.line, cls)) return cls;
  start_scan(pp, 0);
  const Token& first = next_token(pp, Scan::LineStart);
  if (first.kind == kEnd) return LineClass::Empty;
  if (!first.is('#')) return LineClass::Ordinary;
  const Token& word = next_token(pp, Scan::LineStart);
  if (word.kind == kEnd) return LineClass::LoneHash;
  if (word.kind != kName) return LineClass::Ordinary;
  std::string key = "#";
  for (char c : word.text) key += static_cast<char>(plat::ascii_upper(static_cast<unsigned char>(c)));
  const DirectiveRow* found = find_directive(key);
  if (!found) return LineClass::Ordinary;
  *row = found;
  return LineClass::Directive;
}

void run_directive(PpRun& pp, const DirectiveRow& row) {
  execute(pp, row);
  while (pp.skipping) {
    const DirectiveRow* found = nullptr;
    if (skip_group(pp, true, &found) < 0) return;
    execute(pp, *found);
  }
}

int skip_group(PpRun& pp, bool switching, const DirectiveRow** found) {
  account_statement(pp);
  flush_diagnostics(pp);
  uint32_t passed = 0;
  int nested = 0;
  // Skipped lines are only classified.
  const bool in_directive = pp.in_directive;
  pp.in_directive = false;
  struct Restore {
    PpRun& pp;
    bool value;
    ~Restore() { pp.in_directive = value; }
  } restore{pp, in_directive};
  for (;;) {
    abort_check(pp.run);
    pp.statement_lines = 0;
    if (read_line(pp) < 0) {
      pp.skipping = false;
      write_skip_marker(pp, passed);
      flush_diagnostics(pp);
      return -1;
    }
    const DirectiveRow* row = nullptr;
    if (classify(pp, &row) == LineClass::Directive) {
      const int type = row->type;
      bool ends = false;
      if (type == kTypeIf || type == kTypeIfdef || type == kTypeIfndef) {
        ++nested;
      } else if (type == kTypeEndif) {
        if (nested == 0) ends = true;
        else --nested;
      } else if ((type == kTypeElse || type == kTypeElif) && nested == 0 && switching) {
        ends = true;
      }
      if (ends) {
        write_skip_marker(pp, passed);
        *found = row;
        return 0;
      }
    }
    passed += pp.statement_lines;
  }
}

// ---- #LINE, #ERROR, #PRAGMA

void on_line(PpRun& pp) {
  const Token& t = next_token(pp, Scan::Directive);
  auto drop = [&](Msg number, const OptText& insert = {}) {
    error(pp, number, insert);
    skip_to_end(pp);
    account_statement(pp);
  };
  if (t.kind != kNumber && t.kind != kCharConst) return drop(Msg::kPpSyntax);
  const uint32_t number = t.value;
  Level* f = pp.file_level();
  std::string name = f->name;
  const Token& s = next_token(pp, Scan::Directive);
  if (s.kind == kString) {
    std::string text = s.text.substr(1, s.text.size() >= 2 && s.text.back() == '"' ? s.text.size() - 2 : s.text.size() - 1);
    if (text.size() > 256) return drop(Msg::kNameTooLong);
    if (!text.empty()) name = text;
    expect_end(pp);
  } else if (s.kind != kEnd) {
    return drop(Msg::kPpSyntax);
  }
  f->name = name;
  // The line after this logical line gets the number.
  f->line_base = number - f->physical;
  const uint32_t lines = pp.statement_lines;
  pp.statement_lines = 0;
  write_line_setting(pp, lines, number, name);
}

void on_error(PpRun& pp) {
  Level* f = pp.file_level();
  std::string text = external_form(pp.line);
  std::printf("*** %s(%u) : %s\n", shown_file_name(pp.run, f->name).c_str(), f->line, text.c_str());
  free_levels(pp);
  fatal_exit(pp.run);
}

void on_pragma(PpRun& pp) { skip_to_end(pp); }

}  // namespace qasm::pp
