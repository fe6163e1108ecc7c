/*
 * Builds the text that stands in for a macro call. The definition's references are walked in the
 * order of their offsets: the replacement text between them is copied as it is, and each reference
 * puts in its argument as a string literal, as raw text beside a paste operator, or as expanded
 * text. Comment marks are dealt with once, when the whole text is together. The trimming helper
 * works for both the string form and the paste form.
 */
#include "checker/cpp/substitution.h"

#include "checker/cpp/chars.h"
#include "checker/cpp/scanner.h"
#include "checker/cpp/source_input.h"

namespace cpp {
namespace {

std::string_view trim_blanks(const CppRun& run, std::string_view s, bool front, bool back) {
  if (front) {
    size_t i = skip_blanks(run, s.data(), 0, s.size());
    s.remove_prefix(i);
  }
  if (back) {
    // Marks carry index bytes that are no blanks: trim plain blanks from
    // the end, then whole marks found from the front.
    size_t keep = 0;
    // `keep` ends just past the last byte that is not blank, so "a b  " keeps 3 bytes and a text
    // of blanks keeps none.
    for (size_t i = 0; i < s.size();) {
      const size_t b = blank_length(run, s.data(), i, s.size());
      if (b) {
        i += b;
        continue;
      }
      ++i;
      keep = i;
    }
    s = s.substr(0, keep);
  }
  return s;
}

}  // namespace

void stringize(const CppRun& run, std::string& out, const std::string& raw) {
  const std::string_view s = trim_blanks(run, raw, true, true);
  out += '"';
  char quote = 0;  // inside a literal of the argument
  bool blank = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == kSeparator || c == kFiller || c == kNoExpand) continue;
    if (!quote) {
      // A run of blanks is only remembered here and written as one space before the next
      // character. Under the traditional switch a comment mark does not count, so two words parted
      // by a comment alone join.
      if (const size_t b = blank_length(run, s.data(), i, s.size())) {
        if (!(c == kCommentMark && run.sw.traditional)) blank = true;
        i += b - 1;
        continue;
      }
      if (blank) out += ' ';
      blank = false;
    }
    // Both bytes go out together, so a second byte with the value of a quote or backslash is not
    // taken for one.
    if (is_double_byte(run, s.data() + i, s.data() + s.size())) {
      out.append(s.data() + i, 2);
      ++i;
      continue;
    }
    if (quote) {
      // The character after a backslash is taken with it, so an escaped quote does not end the
      // literal: `"a\"b"` comes out as `\"a\\\"b\"`.
      if (c == '\\') {
        out += "\\\\";
        if (i + 1 < s.size()) {
          ++i;
          if (s[i] == '"') out += '\\';
          if (s[i] == '\\') out += '\\';
          out += s[i];
        }
        continue;
      }
      if (c == '"') out += '\\';
      out += c;
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      if (c == '"') out += '\\';
      out += c;
      continue;
    }
    out += c;
  }
  out += '"';
}

std::string substitute(CppRun& run, const Definition& d, const std::vector<Argument>& args) {
  std::string out = take_buffer(run);
  const std::string& r = d.replacement;
  out.reserve(r.size() + 16);
  static const Argument kEmpty;
  size_t at = 0;
  for (const Ref& ref : d.refs) {
    // References must be sorted by offset and must not overlap: the length is an unsigned
    // difference and would wrap round.
    out.append(r, at, ref.offset - at);
    at = ref.offset + ref.length;
    // A parameter without an argument reads as empty; a negative index turns into a huge one and
    // ends up there too.
    const Argument& a = ref.kind == RefKind::kPasteOperator || static_cast<size_t>(ref.param) >= args.size()
                            ? kEmpty
                            : args[static_cast<size_t>(ref.param)];
    if (ref.stringize) {
      stringize(run, out, a.raw);
      continue;
    }
    switch (ref.kind) {
      case RefKind::kPasteOperator: break;
      case RefKind::kPasteOperand:
        // Blanks go only on the side that touches a paste operator; the raw text is used, so the
        // operand is not expanded first.
        out += trim_blanks(run, a.raw, ref.paste_precedes, ref.paste_follows);
        break;
      case RefKind::kInLiteral:
        if (run.sw.params_in_literals) {
          out += trim_blanks(run, a.expanded, true, false);
          break;
        }
        [[fallthrough]];
      case RefKind::kParameter:
        if (run.sw.argument_separators) out += kSeparator;
        out += a.expanded;
        if (run.sw.argument_separators) out += kSeparator;
        break;
    }
  }
  out.append(r, at, std::string::npos);
  if (run.sw.transition || run.sw.keep_comments) remove_comment_marks(run, out);
  return out;
}

}  // namespace cpp
