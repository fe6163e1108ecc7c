#include "checker/cpp/scanner.h"

#include <cstring>
#include <vector>

#include "checker/cpp/catalogue.h"
#include "checker/cpp/chars.h"
#include "checker/cpp/classify.h"
#include "checker/cpp/diagnostics.h"
#include "checker/cpp/directives.h"
#include "checker/cpp/names.h"
#include "checker/cpp/substitution.h"
#include "platform/clock.h"
#include "common/frame/abort.h"

namespace cpp {

std::string take_buffer(CppRun& run) {
  if (run.spare_buffers.empty()) return std::string();
  std::string b = std::move(run.spare_buffers.back());
  run.spare_buffers.pop_back();
  b.clear();
  return b;
}

void give_buffer(CppRun& run, std::string&& buffer) {
  // Enough for the deepest nesting of calls; huge ones are let go.
  if (run.spare_buffers.size() < 64 && buffer.capacity() <= (size_t{1} << 20)) run.spare_buffers.push_back(std::move(buffer));
}

Level& push_level(CppRun& run, Level::Kind kind) {
  if (run.levels.size() >= kMaxLevels) fatal(run, Fatal::kTooNested);
  Level& l = run.levels.emplace_back();
  l.kind = kind;
  return l;
}

namespace {

void set_own_text(Level& l, std::string&& text) {
  l.own = std::move(text);
  l.text = l.own.data();
  l.length = l.own.size();
  l.pos = 0;
}

}  // namespace

void push_macro_level(CppRun& run, std::string&& text, NameNode* macro) {
  if (text.size() > kMaxExpansion) fatal(run, Fatal::kMemory);
  Level& l = push_level(run, Level::Kind::kMacro);
  set_own_text(l, std::move(text));
  if (macro && macro->definition) {
    l.macro = macro->definition;
    l.macro->kind = MacroKind::kExpanding;
  }
}

void pop_level(CppRun& run) {
  Level& l = run.levels.back();
  if (l.macro && l.macro->kind == MacroKind::kExpanding) l.macro->kind = MacroKind::kOrdinary;
  if (l.kind != Level::Kind::kFile) give_buffer(run, std::move(l.own));
  run.levels.pop_back();
}

size_t line_end(const CppRun& run, const char* text, size_t length, size_t pos) {
  while (pos < length && text[pos] != '\n') pos += text[pos] == kCommentMark ? blank_length(run, text, pos, length) : 1;
  return pos < length ? pos : length;
}

namespace {

bool at_base(const CppRun& run, size_t base) { return run.levels.size() - 1 == base; }

void count_lines(CppRun& run, uint32_t n) {
  run.pos.line = static_cast<int32_t>(static_cast<uint32_t>(run.pos.line) + n);
}

// A line of the file ends in the output: its newline and those its
// literals swallowed.
void end_line(CppRun& run, Target t, bool write) {
  if (write) t.buf.append(1 + run.literal_newlines, '\n');
  count_lines(run, 1 + run.literal_newlines);
  run.literal_newlines = 0;
  if (t.buf.size() > kMaxOutput) fatal(run, Fatal::kMemory);
}

// A text copied as the scanner copies blanks and marks: comment marks and
// separators as blanks in the output (dropped under the traditional
// semantics), kept in intermediate buffers; fillers dropped.
void copy_plain(const CppRun& run, Target t, std::string_view s) {
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == kFiller) continue;
    if (c == kCommentMark && run.sw.keep_comments) {
      const size_t n = blank_length(run, s.data(), i, s.size());
      t.buf.append(s.data() + i, n);
      i += n - 1;
      continue;
    }
    if ((c == kCommentMark || c == kSeparator || c == kNoExpand) && t.output) {
      if (!run.sw.traditional && c != kNoExpand) t.buf += ' ';
      continue;
    }
    t.buf += c;
  }
}

// A run of separators: one, in an intermediate buffer; in the output one
// blank, none before a blank or tab or under the traditional semantics.
void copy_separators(const CppRun& run, Target t, Level& l) {
  while (l.pos < l.length && l.text[l.pos] == kSeparator) ++l.pos;
  if (!t.output) {
    t.buf += kSeparator;
    return;
  }
  if (run.sw.traditional) return;
  if (l.pos < l.length && (l.text[l.pos] == ' ' || l.text[l.pos] == '\t')) return;
  t.buf += ' ';
}

// A literal copied whole: in the output its comment marks as blanks, its
// separator runs as one blank and its fillers dropped.
void copy_literal(CppRun& run, Target t, Level& l) {
  const LiteralEnd e = find_literal_end(run, const_cast<char*>(l.text), l.length, l.pos, Report::kReport);
  if (!t.output) {
    t.buf.append(l.text + l.pos, e.end - l.pos);
  } else {
    for (size_t i = l.pos; i < e.end; ++i) {
      const char c = l.text[i];
      if (c == kFiller) continue;
      if (c == kSeparator) {
        while (i + 1 < e.end && l.text[i + 1] == kSeparator) ++i;
        t.buf += ' ';
        continue;
      }
      if (c == kCommentMark) {
        t.buf += ' ';
        i += blank_length(run, l.text, i, e.end) - 1;
        continue;
      }
      t.buf += c;
    }
  }
  l.pos = e.end;
}

// The file's newline inside a macro call (looking for its `(` or reading
// its arguments): passes it and the lines after it while they are
// directive lines, run from inside the call, or lines of a skipped
// section. The number of newlines passed.
uint32_t pass_call_newlines(CppRun& run, Level& file) {
  uint32_t passed = 0;
  while (file.pos < file.length && file.text[file.pos] == '\n') {
    ++file.pos;
    ++passed;
    count_lines(run, 1 + run.literal_newlines);
    passed += run.literal_newlines;
    run.literal_newlines = 0;
    const size_t p = skip_blanks(run, file.text, file.pos, file.length);
    if (p < file.length && file.text[p] == '#' && !run.sw.traditional) {
      file.pos = dispatch_directive(run, file, p, true).resume;
      continue;
    }
    if (!run.active) {
      file.pos = line_end(run, file.text, file.length, p);
      continue;
    }
    break;
  }
  return passed;
}

// The level a call's parenthesis and arguments are read from: a macro
// level above base that has ended gives way to the one below it. Null when
// there is nothing more to read.
Level* call_level(CppRun& run, size_t base) {
  for (;;) {
    Level& l = run.levels.back();
    if (l.pos < l.length) return &l;
    if (at_base(run, base) || l.kind != Level::Kind::kMacro) return nullptr;
    pop_level(run);
  }
}

// Looks past blanks (and, in a file, newlines and the directive lines
// after them) for the `(` of a call, popping the macro levels that end on
// the way. What was passed over goes to skipped.
bool find_call_paren(CppRun& run, size_t base, std::string& skipped, uint32_t& newlines) {
  for (;;) {
    Level* const current = call_level(run, base);
    if (!current) return false;
    Level& l = *current;
    const char c = l.text[l.pos];
    if (c == '(') return true;
    if (const size_t b = blank_length(run, l.text, l.pos, l.length)) {
      skipped.append(l.text + l.pos, b);
      l.pos += b;
      continue;
    }
    if (c == kFiller) {
      ++l.pos;
      continue;
    }
    if (c == '\n' && l.kind == Level::Kind::kFile) {
      const uint32_t k = pass_call_newlines(run, l);
      skipped.append(k, '\n');
      newlines += k;
      continue;
    }
    return false;
  }
}

// The arguments of a call, from after its `(` to its `)`, raw. False after
// error 1226 when the file or text ends first.
bool collect_arguments(CppRun& run, size_t base, std::vector<Argument>& args, uint32_t& newlines,
                       const std::string& name) {
  int depth = 1;
  args.emplace_back();
  args.back().raw = take_buffer(run);
  for (;;) {
    Level* const current = call_level(run, base);
    if (!current) {
      error(run, key::kUnterminatedCall, {str(name)});
      return false;
    }
    Level& l = *current;
    std::string& a = args.back().raw;
    if (a.size() > kMaxExpansion) fatal(run, Fatal::kMemory);
    const char c = l.text[l.pos];
    switch (c) {
      case '(':
        ++depth;
        a += c;
        ++l.pos;
        continue;
      case ')':
        ++l.pos;
        if (--depth == 0) return true;
        a += c;
        continue;
      case ',':
        ++l.pos;
        if (depth == 1) {
          args.emplace_back();
          args.back().raw = take_buffer(run);
        } else {
          a += c;
        }
        continue;
      case '\n':
        if (l.kind == Level::Kind::kFile) {
          const uint32_t k = pass_call_newlines(run, l);
          args.back().raw.append(k, ' ');
          newlines += k;
        } else {
          a += ' ';
          ++l.pos;
        }
        continue;
      case kFiller: ++l.pos; continue;
      case kNoExpand: {
        const size_t end = identifier_end(l.text, l.length, l.pos + 1);
        a.append(l.text + l.pos, end - l.pos);
        l.pos = end;
        continue;
      }
      case kCommentMark: {
        const size_t n = blank_length(run, l.text, l.pos, l.length);
        a.append(l.text + l.pos, n);
        l.pos += n;
        continue;
      }
      default: break;
    }
    if (c == '"' || c == '\'' || (c == 'L' && l.pos + 1 < l.length && (l.text[l.pos + 1] == '"' || l.text[l.pos + 1] == '\''))) {
      const LiteralEnd e = find_literal_end(run, const_cast<char*>(l.text), l.length, l.pos, Report::kReport);
      a.append(l.text + l.pos, e.end - l.pos);
      l.pos = e.end;
      continue;
    }
    const Token tok = classify(run, const_cast<char*>(l.text), l.length, l.pos, Report::kQuiet);
    const size_t n = tok.length ? tok.length : 1;
    a.append(l.text + l.pos, n);
    l.pos += n;
  }
}

// A name that has no blank but its own characters, for the count of
// arguments to a macro without parameters.
bool has_text(const CppRun& run, const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const size_t b = blank_length(run, s.data(), i, s.size());
    if (b == 0) return true;
    i += b;
  }
  return false;
}

void expand_call(CppRun& run, Target t, NameNode* node, Definition* d, std::vector<Argument>& args,
                 uint32_t newlines) {
  const size_t params = d->params.size();
  const size_t given = args.size();
  if (params > 0 && given < params) {
    if (run.checks.m)
      warning(run, key::kTooFewArguments, {num(static_cast<int64_t>(given)), str(node->name), num(static_cast<int64_t>(params))});
    while (args.size() < params) args.emplace_back();
  } else if (params > 0 && given > params) {
    if (run.checks.m)
      warning(run, key::kTooManyArguments, {num(static_cast<int64_t>(given)), str(node->name), num(static_cast<int64_t>(params))});
  } else if (params == 0 && (given > 1 || has_text(run, args[0].raw))) {
    warning(run, key::kArgumentsToPlainMacro, {num(static_cast<int64_t>(given)), str(node->name), num(0)});
  }
  for (size_t i = 0; i < params && i < args.size(); ++i) args[i].expanded = expand_text(run, args[i].raw);
  if (t.output && newlines) t.buf.append(newlines, '\n');
  std::string text = substitute(run, *d, args);
  for (Argument& a : args) {
    give_buffer(run, std::move(a.raw));
    give_buffer(run, std::move(a.expanded));
  }
  push_macro_level(run, std::move(text), node);
}

void copy_builtin(CppRun& run, Target t, const Definition& d) {
  const bool traditional = run.sw.traditional;
  switch (d.kind) {
    case MacroKind::kFile: {
      t.buf += '"';
      const std::string& f = run.pos.file;
      for (size_t i = 0; i < f.size(); ++i) {
        if (is_double_byte(run, f.data() + i, f.data() + f.size())) {
          t.buf.append(f, i, 2);
          ++i;
          continue;
        }
        if (f[i] == '\\') t.buf += '\\';
        t.buf += f[i];
      }
      t.buf += '"';
      return;
    }
    case MacroKind::kLine: {
      const std::string n = std::to_string(run.pos.line);
      if (traditional) {
        t.buf += n;
      } else {
        t.buf += ' ';
        t.buf += n;
        t.buf += ' ';
      }
      return;
    }
    case MacroKind::kTimestamp: {
      std::time_t when = 0;
      if (run.pos.timestamp_file.empty() || !plat::file_mtime(run.pos.timestamp_file, when)) return;
      const std::string text = plat::ctime_text(when);
      if (text.empty()) return;
      if (!traditional) t.buf += ' ';
      t.buf += '"';
      t.buf += text;
      t.buf += '"';
      if (!traditional) t.buf += ' ';
      return;
    }
    default: break;
  }
  // The stored replacement of the other built-ins, not rescanned.
  if (!t.output) {
    t.buf += d.replacement;
    return;
  }
  for (char c : d.replacement) {
    if (c == kSeparator) {
      if (!traditional) t.buf += ' ';
    } else {
      t.buf += c;
    }
  }
}

// `defined` in an #if or #elif operand: its operand is copied unexpanded,
// without its parentheses. After an error the rest of the operand goes.
void protect_defined(CppRun& run, Target t, Level& l, size_t end) {
  t.buf.append("defined");
  l.pos = end;
  size_t p = skip_blanks(run, l.text, l.pos, l.length);
  auto fail = [&](uint16_t k) {
    error(run, k);
    run.operand_abort = true;
  };
  if (p < l.length && starts_identifier(run, l.text, l.length, p)) {
    const size_t e = identifier_end(l.text, l.length, p);
    t.buf += ' ';
    t.buf.append(l.text + p, e - p);
    l.pos = e;
    return;
  }
  if (p >= l.length || l.text[p] != '(') return fail(key::kDefinedOperand);
  p = skip_blanks(run, l.text, p + 1, l.length);
  if (p >= l.length || !starts_identifier(run, l.text, l.length, p)) return fail(key::kDefinedInvalidToken);
  const size_t e = identifier_end(l.text, l.length, p);
  const size_t close = skip_blanks(run, l.text, e, l.length);
  if (close >= l.length || l.text[close] != ')') return fail(key::kDefinedClose);
  t.buf += ' ';
  t.buf.append(l.text + p, e - p);
  t.buf += ' ';
  l.pos = close + 1;
}

// An assertion test in an #if operand: `#` predicate `(` answer `)` is 1
// when the predicate has the answer, else 0. After an error the `#` stays.
void assertion_test(CppRun& run, Target t, Level& l) {
  size_t p = skip_blanks(run, l.text, l.pos + 1, l.length);
  auto keep_hash = [&](uint16_t k) {
    error(run, k);
    t.buf += '#';
    ++l.pos;
  };
  if (p >= l.length || !starts_identifier(run, l.text, l.length, p)) return keep_hash(key::kAssertionIdentifier);
  const size_t name_end = identifier_end(l.text, l.length, p);
  const std::string_view name(l.text + p, name_end - p);
  p = skip_blanks(run, l.text, name_end, l.length);
  if (p >= l.length || l.text[p] != '(') return keep_hash(key::kAssertionOpen);
  const size_t open = p + 1;
  size_t close = open;
  while (close < l.length && l.text[close] != ')' && l.text[close] != '\n') ++close;
  if (close >= l.length) return keep_hash(key::kAssertionUnclosed);
  if (l.text[close] == '\n') return keep_hash(key::kAssertionCloseExpected);
  const std::string answer = normalized_answer(run, std::string_view(l.text + open, close - open));
  if (answer.empty()) return keep_hash(key::kAssertionEmpty);
  const NameNode* pred = look_up(run, name);
  t.buf += has_answer(run, pred, answer) ? '1' : '0';
  t.buf += ' ';
  l.pos = close + 1;
}

void identifier(CppRun& run, Target t, size_t base) {
  Level& l = run.levels.back();
  const size_t start = l.pos;
  const size_t end = identifier_end(l.text, l.length, start);
  const std::string_view name(l.text + start, end - start);
  if (run.scanning_operand && name == "defined") return protect_defined(run, t, l, end);
  NameNode* node = look_up(run, name);
  Definition* d = node ? node->definition : nullptr;
  if (!d) {
    t.buf.append(name);
    l.pos = end;
    return;
  }
  switch (d->kind) {
    case MacroKind::kOrdinary: break;
    case MacroKind::kExpanding: {
      if (!t.output) t.buf += kNoExpand;
      t.buf.append(name);
      l.pos = end;
      if (d->function_like) {
        const size_t p = skip_blanks(run, l.text, l.pos, l.length);
        if (p < l.length && l.text[p] == '(') {
          copy_plain(run, t, std::string_view(l.text + l.pos, p - l.pos));
          l.pos = p;
        }
      }
      return;
    }
    default:
      l.pos = end;
      copy_builtin(run, t, *d);
      return;
  }
  l.pos = end;
  if (!d->function_like) {
    std::vector<Argument> none;
    push_macro_level(run, substitute(run, *d, none), node);
    return;
  }
  // The level the name stands in may end while the `(` is looked for.
  const std::string called(name);
  std::string skipped = take_buffer(run);
  uint32_t newlines = 0;
  if (!find_call_paren(run, base, skipped, newlines)) {
    t.buf += called;
    copy_plain(run, t, skipped);
    give_buffer(run, std::move(skipped));
    return;
  }
  give_buffer(run, std::move(skipped));
  ++run.levels.back().pos;  // the `(`
  std::vector<Argument> args;
  if (!collect_arguments(run, base, args, newlines, called)) {
    for (Argument& a : args) give_buffer(run, std::move(a.raw));
    return;
  }
  expand_call(run, t, node, d, args, newlines);
}

// A directive line at the start of a line of the file level.
void directive_line(CppRun& run, Target t, Level& file) {
  const DirectiveEnd e = dispatch_directive(run, file, file.pos, false);
  file.pos = e.resume;
  if (file.pos < file.length && file.text[file.pos] == '\n') ++file.pos;
  end_line(run, t, e.newline);
}

}  // namespace

void scan(CppRun& run, Target t, bool nested) {
  const size_t base = run.levels.size() - 1;
  const bool file_scan = run.levels[base].kind == Level::Kind::kFile && !nested;
  const size_t open_at_start = run.open_conditionals;
  const bool active_at_start = run.active;
  bool line_start = file_scan;
  for (;;) {
    if (run.operand_abort) {
      while (!at_base(run, base)) pop_level(run);
      run.levels.back().pos = run.levels.back().length;
      break;
    }
    Level& l = run.levels.back();
    if (l.pos >= l.length) {
      if (!at_base(run, base)) {
        pop_level(run);
        continue;
      }
      break;
    }
    if (line_start) {
      // A stop ends a long source within a line, as a fatal error does.
      if (frame::aborted()) throw FatalStop{};
      line_start = false;
      l.pos = skip_blanks(run, l.text, l.pos, l.length);
      if (l.pos < l.length && l.text[l.pos] == '#') {
        directive_line(run, t, l);
        line_start = true;
        continue;
      }
      if (!run.active) l.pos = line_end(run, l.text, l.length, l.pos);
      continue;
    }
    const char c = l.text[l.pos];
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '\n':
        ++l.pos;
        if (file_scan && at_base(run, base)) {
          end_line(run, t, true);
          line_start = true;
        } else {
          t.buf += c;
        }
        continue;
      case kCommentMark: {
        const size_t n = blank_length(run, l.text, l.pos, l.length);
        if (run.sw.keep_comments) {
          t.buf.append(l.text + l.pos, n);
        } else if (!run.sw.traditional) {
          t.buf += t.output ? ' ' : c;
        }
        l.pos += n;
        continue;
      }
      case kNoExpand: {
        if (!t.output) t.buf += c;
        const size_t end = identifier_end(l.text, l.length, l.pos + 1);
        t.buf.append(l.text + l.pos + 1, end - l.pos - 1);
        l.pos = end;
        continue;
      }
      case kFiller:
      case kPaste: ++l.pos; continue;
      case kSeparator: copy_separators(run, t, l); continue;
      case ' ':
      case '\t':
      case '\v':
      case '\f': {
        size_t e = l.pos;
        while (e < l.length && (l.text[e] == ' ' || l.text[e] == '\t' || l.text[e] == '\v' || l.text[e] == '\f')) ++e;
        t.buf.append(l.text + l.pos, e - l.pos);
        l.pos = e;
        continue;
      }
      case '$':
        if (run.sw.dollar) {
          const size_t end = identifier_end(l.text, l.length, l.pos);
          t.buf.append(l.text + l.pos, end - l.pos);
          l.pos = end;
        } else {
          t.buf += c;
          ++l.pos;
        }
        continue;
      case '"':
      case '\'':
        if (run.sw.literal_tokens) {
          copy_literal(run, t, l);
        } else {
          t.buf += c;
          ++l.pos;
        }
        continue;
      case '\\': {
        const Token tok = classify(run, const_cast<char*>(l.text), l.length, l.pos, Report::kQuiet);
        t.buf.append(l.text + l.pos, tok.length);
        l.pos += tok.length;
        continue;
      }
      case '#':
        if (run.scanning_operand && run.operand_assertions) {
          assertion_test(run, t, l);
        } else {
          t.buf += c;
          ++l.pos;
        }
        continue;
      default: break;
    }
    if (is_digit(u) || (c == '.' && l.pos + 1 < l.length && is_digit(static_cast<unsigned char>(l.text[l.pos + 1])))) {
      const size_t end = number_end(l.text, l.length, l.pos);
      t.buf.append(l.text + l.pos, end - l.pos);
      l.pos = end;
      continue;
    }
    if (is_letter(u) || c == '_') {
      if (c == 'L' && l.pos + 1 < l.length && (l.text[l.pos + 1] == '"' || l.text[l.pos + 1] == '\'') &&
          run.sw.literal_tokens) {
        copy_literal(run, t, l);
        continue;
      }
      identifier(run, t, base);
      continue;
    }
    const size_t n = is_double_byte(run, l.text + l.pos, l.text + l.length) ? 2 : 1;
    t.buf.append(l.text + l.pos, n);
    l.pos += n;
  }
  if (file_scan && run.open_conditionals != open_at_start) {
    error(run, key::kIfEndifMismatch);
    run.open_conditionals = open_at_start;
    run.active = active_at_start;
  }
}

std::string expand_text(CppRun& run, std::string_view text) {
  const bool active = run.active;
  run.active = true;
  Level& l = push_level(run, Level::Kind::kText);
  std::string own = take_buffer(run);
  own.assign(text);
  set_own_text(l, std::move(own));
  std::string out = take_buffer(run);
  out.reserve(2 * text.size() + 4);
  scan(run, Target{out, false}, true);
  pop_level(run);
  run.active = active;
  if (out.size() > kMaxExpansion) fatal(run, Fatal::kMemory);
  return out;
}

}  // namespace cpp
