#include "checker/cpp/directives.h"

#include <cstring>
#include <iterator>

#include "checker/cpp/catalogue.h"
#include "checker/cpp/chars.h"
#include "checker/cpp/classify.h"
#include "checker/cpp/conditionals.h"
#include "checker/cpp/diagnostics.h"
#include "checker/cpp/names.h"
#include "checker/cpp/source_input.h"
#include "common/frame/abort.h"
#include "platform/paths.h"

namespace cpp {
namespace {

using Handler = void (*)(CppRun&, DirectiveLine&);

struct DirectiveRow {
  const char* name;
  Handler handler;
  Directive number;
  bool skip_in_call;  // not run while the arguments of a macro call are read
  bool conditional;   // works in inactive sections too
};

// The rows for conditionals are also run while a macro call's arguments are read, so an #if
// between arguments still selects text. #include, #line, #undef and #ident are ignored there.
inline constexpr DirectiveRow kDirectives[] = {
    {"define", handle_define, Directive::kDefine, false, false},
    {"if", handle_if, Directive::kIf, false, true},
    {"ifdef", handle_ifdef, Directive::kIfdef, false, true},
    {"ifndef", handle_ifndef, Directive::kIfndef, false, true},
    {"else", handle_else, Directive::kElse, false, true},
    {"endif", handle_endif, Directive::kEndif, false, true},
    {"include", handle_include, Directive::kInclude, true, false},
    {"elif", handle_elif, Directive::kElif, false, true},
    {"line", handle_line, Directive::kLine, true, false},
    {"undef", handle_undef, Directive::kUndef, true, false},
    {"assert", handle_assert, Directive::kAssert, false, false},
    {"unassert", handle_unassert, Directive::kUnassert, false, false},
    {"pragma", handle_pragma, Directive::kPragma, false, false},
    {"ident", handle_ident, Directive::kIdent, true, false},
    {"error", handle_error, Directive::kError, false, false},
};
static_assert(std::size(kDirectives) == 15);

constexpr const char* kNumericLineName = " <digit> directive";

const DirectiveRow* find_directive(std::string_view name) {
  for (const DirectiveRow& r : kDirectives)
    if (name == r.name) return &r;
  return nullptr;
}

// The flag is shared by the checks of one directive line, so such a line gets at most one warning.
// It is set even when the check is off.
void warn_white_space(CppRun& run, bool& warned) {
  if (warned) return;
  warned = true;
  if (run.checks.m) warning(run, key::kDirectiveWhiteSpace);
}

}  // namespace

// Odd means a blank other than space and tab, such as a form feed. Literals and comment marks are
// stepped over: a form feed inside a string does not count, nor does the mark byte, which is
// itself a blank.
bool has_odd_white_space(CppRun& run, const char* text, size_t begin, size_t end) {
  for (size_t i = begin; i < end;) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\'') {
      i = find_literal_end(run, const_cast<char*>(text), end, i, Report::kQuiet).end;
      // An unclosed literal ends at the newline in the quiet form, and the search stops there.
      if (i < end && text[i] == '\n') break;
      continue;
    }
    if (c == static_cast<unsigned char>(kCommentMark)) {
      i += blank_length(run, text, i, end);
      continue;
    }
    if (is_blank(c) && c != ' ' && c != '\t') return true;
    ++i;
  }
  return false;
}

DirectiveEnd dispatch_directive(CppRun& run, Level& file, size_t hash, bool in_call) {
  char* t = const_cast<char*>(file.text);
  const size_t end = line_end(run, t, file.length, hash + 1);
  size_t p = hash + 1;
  bool warned = false;
  if (run.sw.mode == 'c') {
    size_t q = p;
    while (q < end && (t[q] == ' ' || t[q] == '\t')) ++q;
    if (q < end && is_blank(static_cast<unsigned char>(t[q]))) warn_white_space(run, warned);
  }
  p = skip_blanks(run, t, p, end);
  // Resume starts at the line's end, so a handler that does not touch it continues the scan there.
  DirectiveLine line{file, p, end, in_call, end};
  // A # with nothing after it is accepted as an empty directive.
  if (p >= end) return {end, true};
  if (is_digit(static_cast<unsigned char>(t[p]))) {
    run.directive_name = kNumericLineName;
    if (run.sw.mode == 'c' && has_odd_white_space(run, t, p, end)) warn_white_space(run, warned);
    // The form # 12 "a.c" is handled as #line. The digits were not consumed, so line.begin still
    // points at them.
    if (!in_call && run.active) handle_line(run, line);
    return {line.resume, line.newline};
  }
  const Token tok = classify(run, t, end, p, Report::kQuiet);
  if (tok.cls != TokenClass::kIdentifier) return {end, true};
  const DirectiveRow* row = find_directive(std::string_view(t + p, tok.length));
  if (!row) {
    // This comes before the test for an active section, so unknown names are reported in skipped
    // text too.
    if (run.checks.m) warning(run, key::kUnknownDirective);
    return {end, true};
  }
  line.begin = p + tok.length;
  // Set ahead of the handler, because %R in a message text and the assertion trace print this
  // name.
  run.directive_name = row->name;
  if (run.sw.mode == 'c' && has_odd_white_space(run, t, line.begin, end)) warn_white_space(run, warned);
  if (in_call && row->skip_in_call) return {end, true};
  if (!run.active && !row->conditional) return {end, true};
  row->handler(run, line);
  return {line.resume, line.newline};
}

// Turns buffer text back into text fit for output: internal marks are dropped, a run of separators
// becomes one space, and so does a comment mark.
std::string plain_line_text(const CppRun& run, std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == kFiller || c == kNoExpand || c == kPaste) continue;
    if (c == kSeparator) {
      while (i + 1 < s.size() && s[i + 1] == kSeparator) ++i;
      out += ' ';
      continue;
    }
    if (c == kCommentMark) {
      out += ' ';
      // Steps over the index that follows a kept comment's mark, which would otherwise be copied
      // as text. The loop's own increment covers the last byte, hence the minus 1.
      i += blank_length(run, s.data(), i, s.size()) - 1;
      continue;
    }
    out += c;
  }
  return out;
}

// Gives equal answers one spelling, so they can be found by name: blanks at both ends go and inner
// runs shrink to one space. With two blanks in front and three between, a and b come out as a b.
std::string normalized_answer(const CppRun& run, std::string_view s) {
  std::string out;
  bool blank = false;
  for (size_t i = 0; i < s.size();) {
    if (const size_t b = blank_length(run, s.data(), i, s.size())) {
      blank = true;
      i += b;
      continue;
    }
    // The space is written when the next character arrives, so trailing blanks leave none.
    if (blank && !out.empty()) out += ' ';
    blank = false;
    out += s[i++];
  }
  return out;
}

// Answers are entries of the name table, so comparing pointers is enough. The answer must be
// normalised as assertion does it. An answer that was never entered cannot have been asserted.
// Entries cleared by #unassert are null and match nothing, since a is not null here.
bool has_answer(const CppRun& run, const NameNode* predicate, std::string_view answer) {
  if (!predicate) return false;
  const NameNode* a = look_up(run, answer);
  if (!a) return false;
  for (const NameNode* n : predicate->answers)
    if (n == a) return true;
  return false;
}

namespace {

// The name of an #include between its delimiters; false after its error.
bool include_name(CppRun& run, const char* s, size_t p, size_t end, std::string& name, char& close) {
  if (p >= end || (s[p] != '<' && s[p] != '"')) {
    error(run, key::kIncludeDelimiter);
    return false;
  }
  // The error for an unterminated name reports this closing character.
  close = s[p] == '<' ? '>' : '"';
  size_t i = p + 1;
  for (;; ) {
    if (i >= end) {
      error(run, key::kIncludeUnterminated, {num(static_cast<unsigned char>(close))});
      return false;
    }
    const char c = s[i];
    if (c == close) break;
    if (is_double_byte(run, s + i, s + end)) {
      name.append(s + i, 2);
      i += 2;
      continue;
    }
    // Both characters are kept, so an escaped quote does not end the name and the second of two
    // backslashes does not start another pair. The test for a zero byte is needed because strchr
    // also finds the string's terminator.
    if (c == '\\' && i + 1 < end && std::strchr(" \"'?\\abfnrtv", s[i + 1]) && s[i + 1] != '\0') {
      name.append(s + i, 2);
      i += 2;
      continue;
    }
    if (c == kCommentMark) {
      if (run.sw.transition || run.sw.keep_comments) name += ' ';
      i += blank_length(run, s, i, end);
      continue;
    }
    // These marks are internal to the buffers and must not become part of a file name.
    if (c == kSeparator || c == kNoExpand || c == kFiller) {
      ++i;
      continue;
    }
    name += c;
    ++i;
  }
  if (name.empty()) {
    error(run, key::kIncludeEmptyName);
    return false;
  }
  if (skip_blanks(run, s, i + 1, end) < end && run.checks.m) warning(run, key::kTokenAfterInclude);
  return true;
}

// The directory of the file being read, for the double-quote form: its
// text before the last separator ("" when it has none, the separator
// itself when its only one starts it).
std::string directory_of_current(const CppRun& run) {
  const std::string& f = run.pos.file;
  size_t last = std::string::npos;
  for (size_t i = 0; i < f.size(); ++i) {
    // A second byte equal to a backslash is part of a character, not a separator, so the pair is
    // skipped whole.
    if (is_double_byte(run, f.data() + i, f.data() + f.size())) {
      ++i;
      continue;
    }
    if (f[i] == '/' || f[i] == '\\') last = i;
  }
  if (last == std::string::npos) return "";
  if (last == 0) return f.substr(0, 1);
  return f.substr(0, last);
}

// The path to open: a backslash outside a double-byte character
// separates, as a slash does.
std::string open_path(const CppRun& run, const std::string& name) {
  std::string p = name;
  for (size_t i = 0; i < p.size(); ++i) {
    if (is_double_byte(run, p.data() + i, p.data() + p.size())) {
      ++i;
      continue;
    }
    if (p[i] == '\\') p[i] = '/';
  }
  return p;
}

}  // namespace

// Finds the file, pushes a level for it, scans it to its end and restores the position. The search
// tries the directories in order and stops at the first file that can be read: the current file's
// directory for the quoted form, then include_dirs, then default_dirs.
void handle_include(CppRun& run, DirectiveLine& line) {
  char* t = line.text();
  size_t p = skip_blanks(run, t, line.begin, line.end);
  if (p >= line.end) return error(run, key::kIncludeEmpty);
  std::string expanded;
  const char* s = t;
  size_t end = line.end;
  // A line that starts with neither delimiter is macro-expanded first, and the result must have
  // one of the two forms.
  if (t[p] != '<' && t[p] != '"') {
    expanded = expand_text(run, std::string_view(t + p, line.end - p));
    s = expanded.data();
    end = expanded.size();
    p = skip_blanks(run, s, 0, end);
  }
  std::string name;
  char close = 0;
  if (!include_name(run, s, p, end, name, close)) return;
  if (run.include_depth >= 64) return error(run, key::kIncludeTooDeep);

  std::vector<std::string> dirs;
  // An absolute name is tried once as it stands, without directories.
  const bool absolute = name[0] == '/' || name[0] == '\\';
  if (!absolute) {
    if (close == '"') dirs.push_back(directory_of_current(run));
    for (const std::string& d : run.include_dirs) dirs.push_back(d.empty() ? "." : d);
    for (const std::string& d : run.default_dirs) dirs.push_back(d.empty() ? "." : d);
  }
  const Position saved = run.pos;
  const size_t count = absolute ? 1 : dirs.size();
  std::string path;
  bool found = false;
  for (size_t i = 0; i < count && !found; ++i) {
    // An empty directory stands for a current file without a separator in its name, so the
    // included name is used bare. Empty entries in the search lists became a dot above.
    path = absolute || dirs[i].empty() ? name : dirs[i] + '/' + name;
    const std::string opened = open_path(run, path);
    // A path that is too long draws a warning, and the open is attempted all the same.
    if (!plat::path_fits(opened)) {
      if (absolute)
        warning(run, key::kIncludeNameTooLong, {str(name)});
      else
        warning(run, key::kIncludePathTooLong, {str(dirs[i]), str(name)});
    }
    // The set holds the path as it was built here, so the same file reached through another
    // directory spelling counts as a different one.
    if (run.sw.include_once && run.included_once.count(path)) return;
    Level& level = push_level(run, Level::Kind::kFile);
    // The position keeps the path as written, for messages and for later quoted includes, while
    // timestamp_file gets the form with slashes that is really opened.
    run.pos.file = path;
    run.pos.timestamp_file = opened;
    run.pos.line = 1;
    int err = 0;
    if (read_source(run, opened, level, err) == SourceRead::kRead) {
      found = true;
    } else {
      // Undoes the attempt, so the next directory starts from the same state and a final not-found
      // error is reported at the #include line.
      run.levels.pop_back();
      run.pos = saved;
    }
  }
  // A stop during the opens is no missing file: the scan ends at its line.
  if (!found && frame::aborted()) return;
  if (!found) return error(run, close == '"' ? key::kCannotFindQuoted : key::kCannotFindAngled, {str(name)});
  if (run.sw.include_once) run.included_once.insert(path);
  if (run.sw.list_includes && run.include_list_ready) {
    run.include_list += path;
    run.include_list += '\n';
  }
  if (run.sw.verbose) print(saved.file + ':' + std::to_string(saved.line) + ":#include:" + path + '\n');
  ++run.include_depth;
  write_line_marker(run, 1, 1);
  push_conditional(run, Conditional{true, Directive::kInclude, false, run.active});
  scan(run, Target{*run.sink, true}, false);
  if (run.open_conditionals == 0)
    error(run, key::kIfEndifMismatch);
  else
    --run.open_conditionals;
  run.pos = saved;
  pop_level(run);
  --run.include_depth;
  write_line_marker(run, static_cast<int32_t>(static_cast<uint32_t>(saved.line) + 1), 2);
  line.newline = run.sw.line_markers;
}

void handle_line(CppRun& run, DirectiveLine& line) {
  if (!run.active) return;
  char* t = line.text();
  std::string expanded;
  const char* s = t;
  size_t p = skip_blanks(run, t, line.begin, line.end);
  size_t end = line.end;
  bool did_expand = false;
  // A line that starts with a digit keeps its number unexpanded. Otherwise the whole rest of the
  // line is expanded, and did_expand keeps the file name from being expanded a second time.
  if (p >= end || !is_digit(static_cast<unsigned char>(s[p]))) {
    expanded = expand_text(run, std::string_view(t + p, line.end - p));
    s = expanded.data();
    end = expanded.size();
    p = skip_blanks(run, s, 0, end);
    did_expand = true;
    if (p >= end || !is_digit(static_cast<unsigned char>(s[p]))) return error(run, key::kDigitsExpected);
  }
  size_t q = p;
  while (q < end && is_digit(static_cast<unsigned char>(s[q]))) ++q;
  // This is a warning and not an error: for 12abc the number 12 is used.
  if (q < end && !is_blank(static_cast<unsigned char>(s[q])) && s[q] != '\n') warning(run, key::kDigitsExpected);
  // The limit counts leading zeros, which are removed just below.
  if (q - p >= 61) return error(run, key::kLineTooLarge);
  // The last digit is left in place, so 007 becomes 7 and 000 becomes 0.
  size_t first = p;
  while (first + 1 < q && s[first] == '0') ++first;
  const std::string digits(s + first, q - first);
  uint32_t value = 0;
  for (char d : digits) value = value * 10 + static_cast<uint32_t>(d - '0');
  // The value 2147483648 is the first to set the top bit. It draws the warning and is still used.
  if (static_cast<int32_t>(value) < 0) warning(run, key::kLineTooLarge);
  size_t r = skip_blanks(run, s, q, end);
  std::string rest;
  if (r < end && s[r] != '"' && !did_expand) {
    rest = expand_text(run, std::string_view(s + r, end - r));
    s = rest.data();
    end = rest.size();
    r = skip_blanks(run, s, 0, end);
  }
  bool has_name = false;
  std::string name;
  if (r < end && s[r] == '"') {
    // The name runs to the last quote on the line, so quotes inside it are kept as part of the
    // name.
    size_t last = std::string::npos;
    for (size_t i = r + 1; i < end; ++i)
      if (s[i] == '"') last = i;
    if (last == std::string::npos) {
      // The number still takes effect after this error; the file name stays as it was.
      error(run, key::kLineQuoteMissing);
    } else {
      has_name = true;
      name.assign(s + r + 1, last - r - 1);
    }
  } else if (r < end && run.checks.m) {
    warning(run, key::kFilenameExpected);
  }
  if (value == 0) return;
  run.pos.line = static_cast<int32_t>(value - 1);
  if (has_name) run.pos.file = name;
  // The digits are written as read, without their leading zeros.
  if (run.sw.line_markers) {
    *run.sink += "# ";
    *run.sink += digits;
    if (has_name) {
      *run.sink += " \"";
      *run.sink += name;
      *run.sink += '"';
    }
  }
}

void handle_error(CppRun& run, DirectiveLine& line) {
  // Counts as an ordinary error; the handler does not stop the run.
  error_verbatim(run, key::kErrorDirective, "#error" + plain_line_text(run, line.view()));
}

void handle_ident(CppRun& run, DirectiveLine& line) {
  std::string expanded = expand_text(run, line.view());
  *run.sink += "#ident";
  *run.sink += plain_line_text(run, expanded);
  give_buffer(run, std::move(expanded));
}

namespace {

// `#pragma endasm` as a raw line of an assembly region: the offset after
// "endasm", or 0.
size_t endasm_at(const char* t, size_t i, size_t n) {
  while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
  if (i >= n || t[i] != '#') return 0;
  ++i;
  while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
  if (i + 6 > n || std::memcmp(t + i, "pragma", 6) != 0) return 0;
  i += 6;
  const size_t b = i;
  while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
  if (i == b || i + 6 > n || std::memcmp(t + i, "endasm", 6) != 0) return 0;
  // A longer word such as endasm2 does not close the region.
  if (i + 6 < n && is_identifier_char(static_cast<unsigned char>(t[i + 6]))) return 0;
  return i + 6;
}

// Wraps one raw line as a statement, with backslashes and quotes escaped: a line holding db "a"
// becomes asm("db \"a\""); in the output. Double-byte characters are copied in pairs, so a second
// byte that equals a backslash gets no extra one.
void asm_statement(const CppRun& run, std::string& out, const char* t, size_t b, size_t e) {
  out += "asm(\"";
  for (size_t i = b; i < e; ++i) {
    if (is_double_byte(run, t + i, t + e)) {
      out.append(t + i, 2);
      ++i;
      continue;
    }
    if (t[i] == '\\' || t[i] == '"') out += '\\';
    out += t[i];
  }
  out += "\");";
}

// `#pragma push_macro("NAME")` keeps the name's definition (or that it
// has none); `pop_macro("NAME")` brings the kept one back, as the
// compilers that read these pragmas do.
void keep_macro(CppRun& run, const char* t, size_t p, size_t end, bool push) {
  p = skip_blanks(run, t, p, end);
  if (p >= end || t[p] != '(') return;
  p = skip_blanks(run, t, p + 1, end);
  if (p >= end || t[p] != '"') return;
  const size_t close = std::string_view(t + p + 1, end - p - 1).find('"');
  if (close == std::string_view::npos) return;
  const std::string_view name(t + p + 1, close);
  if (name.empty()) return;
  NameNode* node = look_up_or_enter(run, name);
  if (push) {
    // A null definition is pushed for an undefined name, so the matching pop makes the name
    // undefined again.
    node->pushed.push_back(node->definition);
  } else if (!node->pushed.empty()) {
    Definition* kept = node->pushed.back();
    node->pushed.pop_back();
    // The kept definition is put back over an undefined name or an ordinary macro. A macro of
    // another kind stays as it is, though the stack entry is used up. A pop without a push does
    // nothing.
    if (!node->definition || node->definition->kind == MacroKind::kOrdinary) node->definition = kept;
  }
}

}  // namespace

void handle_pragma(CppRun& run, DirectiveLine& line) {
  char* t = line.text();
  const size_t p = skip_blanks(run, t, line.begin, line.end);
  *run.sink += "#pragma";
  *run.sink += plain_line_text(run, line.view());
  const Token tok = classify(run, t, line.end, p, Report::kQuiet);
  if (tok.cls != TokenClass::kIdentifier) return;
  const std::string_view word(t + p, tok.length);
  if (word == "push_macro" || word == "pop_macro") return keep_macro(run, t, p + tok.length, line.end, word == "push_macro");
  if (word != "asm") return;
  if (skip_blanks(run, t, p + tok.length, line.end) < line.end) warning(run, key::kTokenAfterPragmaWord, {str("asm")});
  if (run.checks.e || run.checks.rule_6 || run.checks.rule_7) warning(run, key::kPragmaAsmUsed);
  if (run.checks.rules_1345) warning(run, key::kPragmaAsmRule);
  Level& f = line.file;
  size_t pos = line.end;
  for (;;) {
    if (pos >= f.length) {
      if (run.checks.e || run.checks.m) warning(run, key::kEndasmMissing);
      line.resume = f.length;
      return;
    }
    // Here pos stands on a newline, both on entry and after each copied line. The line count has
    // to be raised here because the region's newlines do not pass through the caller.
    ++pos;  // the newline of the line before
    run.pos.line = static_cast<int32_t>(static_cast<uint32_t>(run.pos.line) + 1);
    if (pos >= f.length) {
      if (run.checks.e || run.checks.m) warning(run, key::kEndasmMissing);
      line.resume = f.length;
      return;
    }
    *run.sink += '\n';
    const size_t e = line_end(run, f.text, f.length, pos);
    if (const size_t after = endasm_at(f.text, pos, e)) {
      const char* pr = static_cast<const char*>(std::memchr(f.text + pos, 'p', e - pos));
      *run.sink += "#pragma";
      *run.sink += plain_line_text(run, std::string_view(pr + 6, e - static_cast<size_t>(pr + 6 - f.text)));
      if (skip_blanks(run, f.text, after, e) < e) warning(run, key::kTokenAfterPragmaWord, {str("endasm")});
      // Resuming at the end of the endasm line leaves its newline to the caller, as after an
      // ordinary directive.
      line.resume = e;
      return;
    }
    if (run.profile.asm_form == AsmForm::kAsmStatements)
      asm_statement(run, *run.sink, f.text, pos, e);
    else
      run.sink->append(f.text + pos, e - pos);
    pos = e;
  }
}

namespace {

// Shared by #assert and #unassert. The predicate and the answer are both entered in the name
// table, and the predicate holds pointers to its answers.
void assertion(CppRun& run, DirectiveLine& line, bool add) {
  char* t = line.text();
  size_t p = skip_blanks(run, t, line.begin, line.end);
  const Token tok = classify(run, t, line.end, p, Report::kQuiet);
  if (tok.cls != TokenClass::kIdentifier) return error(run, key::kIdentifierRequired);
  NameNode* pred = look_up_or_enter(run, std::string_view(t + p, tok.length));
  p = skip_blanks(run, t, p + tok.length, line.end);
  if (p >= line.end) {
    // #unassert without an answer removes all answers of the predicate; #assert without one just
    // enters the name.
    if (!add) pred->answers.clear();
    return;
  }
  if (t[p] != '(') return;
  const size_t q = skip_blanks(run, t, p + 1, line.end);
  if (q >= line.end) return error(run, key::kTokensExpected);
  if (t[q] == ')') return error(run, key::kEmptyParentheses);
  size_t close = q;
  while (close < line.end && t[close] != ')') ++close;
  if (close >= line.end) return error(run, key::kAnswerClose);
  const std::string answer = normalized_answer(run, std::string_view(t + q, close - q));
  NameNode* a = look_up_or_enter(run, answer);
  bool present = false;
  for (NameNode*& n : pred->answers) {
    if (n != a) continue;
    present = true;
    // The slot is set to null and not erased, so the loop over the list stays valid.
    if (!add) n = nullptr;
  }
  // An answer that is already there is not added again, so repeating an #assert has no effect.
  if (add && !present) pred->answers.push_back(a);
  if (run.sw.verbose)
    print(run.pos.file + ':' + std::to_string(run.pos.line) + ":#" + run.directive_name + ':' + pred->name + ' ' + answer + '\n');
}

}  // namespace

void handle_assert(CppRun& run, DirectiveLine& line) { assertion(run, line, true); }
void handle_unassert(CppRun& run, DirectiveLine& line) { assertion(run, line, false); }

}  // namespace cpp
