// The six scanner variants over the one token record. They share the rules
// for comments, double-byte characters and the continuation pairs inside a
// logical line, and differ in what they make of blanks, comments, names
// and numbers.
#include <algorithm>
#include <string>

#include "platform/ascii.h"
#include "toolchain/asm/char_constant.h"
#include "toolchain/asm/pp/pp_internal.h"

namespace qasm::pp {
namespace {

// Only the directive scanner cuts names at this length; the other variants pass longer ones on
// whole.
constexpr size_t kMaxName = 255;
// Counts the opening quote, which scan_string puts into the text before it reads on.
constexpr size_t kMaxString = 4094;
constexpr size_t kMaxIncludeName = 4095;

// The two bytes stand for the end of a continued source line inside a logical line; external_form
// turns them back into a backslash and a line end. A feed byte that ends the string is not a pair.
bool at_join(const std::string& s, size_t i) {
  return i + 1 < s.size() && s[i] == kJoinFeed && s[i + 1] == kJoinMark;
}

// Plain char may be signed, and a byte above 0x7F would then go negative in the class tests and
// comparisons.
unsigned char byte_at(const std::string& s, size_t i) { return static_cast<unsigned char>(s[i]); }

// Each pair is one more source line inside the logical line, so a scanner that steps over one has
// to call this or later line numbers fall behind. Levels of another kind keep their line number.
void count_join(PpRun& pp) {
  if (pp.current().kind == LevelKind::File) ++pp.current().line;
}

// 99 for a byte that is no digit: above every radix.
int digit_value(unsigned char c) {
  const int v = plat::ascii_hex_value(c);
  return v < 0 ? 99 : v;
}

// Serves both the prefix letter of H'1F and the suffix letter of 1FH. Zero means the letter names
// no radix, which scan_number uses to fall through to plain decimal or octal.
int radix_of_letter(unsigned char c) {
  switch (plat::ascii_upper(c)) {
    case 'B': return 2;
    case 'D': return 10;
    case 'H': return 16;
    case 'Q': return 8;
    default: return 0;
  }
}

// Does the scanner variant count the continuation pairs inside comments as
// skipped lines? Only where the comment vanishes from a written line.
bool comment_joins_skipped(const PpRun& pp, Scan v) {
  return v == Scan::Line && !pp.set.keep_comments;
}

// Passes over comment text from i to its end (limit npos: the closing
// "*/"; else the line end), counting the continuation pairs. The offset
// after the comment, or npos when a block comment stays open.
size_t pass_comment(PpRun& pp, size_t i, bool block, bool joins_skipped) {
  const std::string& s = pp.line;
  while (i < s.size()) {
    if (at_join(s, i)) {
      count_join(pp);
      if (joins_skipped) ++pp.skipped;
      i += 2;
      continue;
    }
    // Both bytes go together, so that the second one is not examined as a character of its own.
    if (double_byte_at(pp, s, i)) {
      i += 2;
      continue;
    }
    if (block && s[i] == '*' && i + 1 < s.size() && s[i + 1] == '/') return i + 2;
    ++i;
  }
  // A line comment takes in its continuation pairs as well, so it ends only with the logical line.
  return block ? std::string::npos : s.size();
}

// Counts the continuation pairs of the line's first bytes.
void pass_joins(PpRun& pp, size_t end, bool joins_skipped) {
  // Both bytes of a pair must lie before end: with end 5 the last pair looked for is at 3 and 4.
  for (size_t i = 0; i + 1 < end; ++i) {
    if (at_join(pp.line, i)) {
      count_join(pp);
      if (joins_skipped) ++pp.skipped;
      ++i;
    }
  }
}

// A "/*" comment of the directive and text scanners that does not end on
// its line goes on in the following logical lines; false when the input
// ended first.
bool continue_comment_over_lines(PpRun& pp) {
  for (;;) {
    if (read_line(pp) < 0) {
      // The warning must come out even when skip_to_end has silenced the scan, since the input is
      // finished and nothing later would report the open comment.
      const bool quiet = pp.quiet;
      pp.quiet = false;
      warning(pp, Msg::kCommentNotClosed);
      pp.quiet = quiet;
      return false;
    }
    size_t end = pass_comment(pp, 0, true, false);
    if (end != std::string::npos) {
      // The position now refers to the line just read. Offsets the caller took before the call
      // belong to a line that is gone.
      pp.pos = end;
      return true;
    }
  }
}

bool line_comment_starts(const PpRun& pp, Scan v, size_t i) {
  const std::string& s = pp.line;
  char c = s[i];
  if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') return true;
  if (c == ';' && !pp.set.semicolon_separates) return true;
  // In directives '!' stays an operator whatever the setting, which lets "!=" reach
  // two_char_operator.
  if (c == '!' && !pp.set.bang_is_operator && v != Scan::Directive && !pp.replacing_directive) return true;
  return false;
}

// The text is a copy, but start and end are offsets into the current pp.line. The scan position
// moves to end, so a caller that wants a shorter text can trim it afterwards without rescanning
// the rest.
void set_token(PpRun& pp, int kind, size_t start, size_t end) {
  pp.tok.kind = kind;
  pp.tok.start = start;
  pp.tok.end = end;
  pp.tok.text.assign(std::string_view(pp.line).substr(start, end - start));
  pp.pos = end;
}

// Once at_end is set, next_token gives the end token again on each call until start_scan clears
// it. Moving the position to the line's end drops whatever was left there.
void make_end(PpRun& pp) {
  pp.at_end = true;
  pp.tok.kind = kEnd;
  pp.tok.text.clear();
  pp.tok.start = pp.tok.end = pp.line.size();
  pp.pos = pp.line.size();
}

// Strings: the text keeps both quotes; escapes travel as pairs.
void scan_string(PpRun& pp, Scan v) {
  const std::string& s = pp.line;
  size_t start = pp.pos;
  std::string text = "\"";
  size_t i = start + 1;
  bool closed = false, cut = false;
  // A piece goes in whole or not at all, so an escape pair or a double-byte character is not split
  // at the limit. After the first piece that does not fit, later ones are dropped too: at 4093
  // bytes a two-byte escape sets cut, and a following single byte, which would still fit, stays
  // out. The scan itself runs on to find the real closing quote.
  auto append = [&](std::string_view piece) {
    if (text.size() + piece.size() > kMaxString) {
      cut = true;
      return;
    }
    if (!cut) text.append(piece);
  };
  while (i < s.size()) {
    if (at_join(s, i)) {
      count_join(pp);
      // The line scanner keeps the pair because write_line turns it back into a continued line; in
      // the other variants the two halves of the string simply meet.
      if (v == Scan::Line) append("\n\x01");
      i += 2;
      continue;
    }
    if (double_byte_at(pp, s, i)) {
      append(std::string_view(s).substr(i, 2));
      i += 2;
      continue;
    }
    if (s[i] == '\\' && i + 1 < s.size()) {
      if (at_join(s, i + 1)) {
        // A backslash before a continued line's end: the line scanner keeps
        // it with the continuation, the others join the lines directly.
        if (v == Scan::Line) append("\\");
        ++i;
        continue;
      }
      // Taking the backslash with its next byte keeps \" from closing the string.
      append(std::string_view(s).substr(i, 2));
      i += 2;
      continue;
    }
    if (s[i] == '"') {
      append("\"");
      ++i;
      closed = true;
      break;
    }
    append(std::string_view(s).substr(i, 1));
    ++i;
  }
  if (cut && pp.in_directive) warning(pp, Msg::kPpStringTooLong);
  // Only a directive completes an open string and warns; in other text it goes on without the
  // closing quote, up to the line's end.
  if (!closed && pp.in_directive) {
    text += '"';
    warning(pp, Msg::kPpStringNotClosed);
  }
  pp.tok.kind = kString;
  pp.tok.start = start;
  pp.tok.end = i;
  pp.tok.text = std::move(text);
  pp.pos = i;
}

// Character constants: up to the closing quote, escape pairs together.
// Returns the content between the quotes; closed tells whether the quote
// was found.
std::string scan_char_text(PpRun& pp, Scan v, bool& closed) {
  const std::string& s = pp.line;
  size_t i = pp.pos + 1;
  std::string content;
  closed = false;
  while (i < s.size()) {
    if (at_join(s, i)) {
      count_join(pp);
      if (v == Scan::Line) content += "\n\x01";
      i += 2;
      continue;
    }
    if (double_byte_at(pp, s, i)) {
      content.append(s, i, 2);
      i += 2;
      continue;
    }
    // A backslash right before a continuation pair goes into the content alone, and the next turn
    // handles the pair, so the source line is still counted.
    if (s[i] == '\\' && i + 1 < s.size() && !at_join(s, i + 1)) {
      content.append(s, i, 2);
      i += 2;
      continue;
    }
    if (s[i] == '\'') {
      closed = true;
      ++i;
      break;
    }
    content += s[i++];
  }
  // Sets only the token's place and the scan position; kind and text are left to next_token, which
  // builds them differently for each variant. The start must be taken before the position moves.
  pp.tok.start = pp.pos;
  pp.tok.end = i;
  pp.pos = i;
  return content;
}

// The numeric constants of the directive scanner.
void scan_number(PpRun& pp) {
  const std::string& s = pp.line;
  const size_t start = pp.pos;
  // The last character of this run decides whether the number has a radix suffix.
  size_t run_end = start;
  while (run_end < s.size() && is_name_char(byte_at(s, run_end))) ++run_end;
  // The radix and where the digits start.
  int radix = 10;
  size_t digits = start;
  bool suffix = false;
  bool prefix_form = false;
  unsigned char c0 = byte_at(s, start);
  unsigned char c1 = start + 1 < s.size() ? byte_at(s, start + 1) : 0;
  // The quote is no name character, so for H'1F the first run ended after the H; it is measured
  // again from the digits.
  if (is_radix_letter(c0) && c1 == '\'') {
    radix = radix_of_letter(c0);
    digits = start + 2;
    prefix_form = true;
    run_end = digits;
    while (run_end < s.size() && is_name_char(byte_at(s, run_end))) ++run_end;
  } else if (c0 == '0' && (c1 == 'x' || c1 == 'X')) {
    radix = 16;
    digits = start + 2;
    prefix_form = true;
  } else if (c0 == '0' && (c1 == 'b' || c1 == 'B') &&
             plat::ascii_upper(byte_at(s, run_end - 1)) == 'H' && run_end - start > 2) {
    // A final H outweighs the 0b prefix: 0B1H is hexadecimal with the digits B1, so 177, while
    // 0b101 goes to the next branch and gives 5.
    radix = 16;
    digits = start + 1;
    suffix = true;
  } else if (c0 == '0' && (c1 == 'b' || c1 == 'B') && start + 2 < s.size() &&
             plat::ascii_is_digit(byte_at(s, start + 2))) {
    radix = 2;
    digits = start + 2;
    prefix_form = true;
  } else if (int r = radix_of_letter(byte_at(s, run_end - 1)); r != 0 && run_end - start > 1) {
    // Reached only after the 0x test, so 0x1B is 27 and not a binary number with suffix B. Here
    // 101B gives 5, 17Q gives 15 and 12D gives 12.
    radix = r;
    suffix = true;
  } else {
    radix = c0 == '0' ? 8 : 10;
  }

  // The value wraps modulo 2^32 on overflow. Whether it did is found separately: decimal by the
  // 64-bit sum, the other radixes by their digits without leading zeros.
  uint32_t value = 0;
  uint64_t wide = 0;
  bool too_large = false;
  size_t significant = 0, count = 0;
  uint32_t first_ten = 0;
  size_t i = digits;
  while (i < s.size() && digit_value(byte_at(s, i)) < radix) {
    int d = digit_value(byte_at(s, i));
    ++count;
    if (significant > 0 || d != 0) {
      ++significant;
      if (radix == 8 && significant <= 10) first_ten = first_ten * 8 + d;
    }
    value = value * static_cast<uint32_t>(radix) + static_cast<uint32_t>(d);
    if (radix == 10 && !too_large) {
      wide = wide * 10 + static_cast<uint64_t>(d);
      if (wide > 0xFFFFFFFFull) too_large = true;
    }
    ++i;
  }
  if (radix == 2 && significant > 32) too_large = true;
  if (radix == 16 && significant > 8) too_large = true;
  // Eleven octal digits hold 33 bits, so the first ten decide. 37777777777 has 0x1FFFFFFF in its
  // first ten and just fits; 40000000000 has 0x20000000 there and does not.
  if (radix == 8 && (significant > 11 || (significant == 11 && first_ten > 0x1FFFFFFF))) too_large = true;

  // A prefix with nothing behind it, as in 0x, or a suffix whose digits do not suit the radix, as
  // in 9B.
  bool malformed = count == 0 && (prefix_form || suffix);
  // Passes the suffix only when the digits ran right up to it. In 12B the binary digits stop at
  // the 2, and the rest is taken as malformed below.
  if (suffix && i < s.size() && plat::ascii_upper(byte_at(s, i)) == plat::ascii_upper(byte_at(s, run_end - 1)))
    ++i;
  // C's L, U, LU and UL.
  auto upper = [&](size_t k) { return k < s.size() ? plat::ascii_upper(byte_at(s, k)) : 0; };
  if ((upper(i) == 'L' && upper(i + 1) == 'U') || (upper(i) == 'U' && upper(i + 1) == 'L')) i += 2;
  else if (upper(i) == 'L' || upper(i) == 'U') ++i;
  // The leftover characters join the token, so that 089, where octal stops at the 8, gives one
  // warning and not a number followed by stray tokens.
  if (i < s.size() && is_name_char(byte_at(s, i))) {
    while (i < s.size() && is_name_char(byte_at(s, i))) ++i;
    malformed = true;
  }
  set_token(pp, kNumber, start, i);
  pp.tok.value = value;
  if (too_large) warning(pp, Msg::kPpConstantTooLarge, 1, pp.tok.text);
  if (malformed) warning(pp, Msg::kPpBadNumber);
}

// Names: letter, digit or '_' first (the directive scanner: letter or '_');
// a backslash right before such a character belongs to the name.
void scan_name(PpRun& pp, Scan v) {
  const std::string& s = pp.line;
  size_t start = pp.pos;
  size_t i = start;
  // The caller has already checked that a name character follows the backslash.
  if (s[i] == '\\') ++i;
  while (i < s.size() && is_name_char(byte_at(s, i))) ++i;
  // The position passes the whole name before the text is cut, so the tail of an overlong name
  // does not turn up as a second name.
  set_token(pp, kName, start, i);
  if (v == Scan::Directive && pp.tok.text.size() > kMaxName) {
    warning(pp, Msg::kNameTooLong);
    pp.tok.text.resize(kMaxName);
  }
}

int two_char_operator(const std::string& s, size_t i) {
  if (i + 1 >= s.size()) return 0;
  char a = s[i], b = s[i + 1];
  if (a == '<' && b == '<') return kShl;
  if (a == '>' && b == '>') return kShr;
  if (a == '<' && b == '=') return kLe;
  if (a == '>' && b == '=') return kGe;
  if (a == '=' && b == '=') return kEq;
  if (a == '!' && b == '=') return kNe;
  if (a == '&' && b == '&') return kAndAnd;
  if (a == '|' && b == '|') return kOrOr;
  return 0;
}

// The include-name scanner: "name", <name>, or a bare name up to a blank.
void scan_include_name(PpRun& pp) {
  const std::string& s = pp.line;
  // Comment openers have no meaning to this scanner: the "//" in <a//b.h> is part of the name.
  while (pp.pos < s.size()) {
    if (at_join(s, pp.pos)) {
      count_join(pp);
      pp.pos += 2;
    } else if (s[pp.pos] == ' ' || s[pp.pos] == '\t') {
      ++pp.pos;
    } else {
      break;
    }
  }
  if (pp.pos >= s.size()) {
    make_end(pp);
    return;
  }
  size_t start = pp.pos;
  char close = 0;
  // Quoted and bare names both come out as kString, and only the '<' kind tells the other form
  // apart. The text holds no delimiters in any form.
  int kind = kString;
  if (s[pp.pos] == '<') {
    close = '>';
    kind = '<';
    ++pp.pos;
  } else if (s[pp.pos] == '"') {
    close = '"';
    ++pp.pos;
  }
  std::string text;
  bool closed = false, cut = false;
  size_t i = pp.pos;
  while (i < s.size()) {
    if (at_join(s, i)) {
      count_join(pp);
      i += 2;
      continue;
    }
    if (!close && (s[i] == ' ' || s[i] == '\t')) break;
    if (close && s[i] == close) {
      closed = true;
      ++i;
      break;
    }
    // A backslash takes the next byte along and both are kept, so an escaped quote does not close
    // the name and an escaped blank does not end a bare one.
    size_t n = double_byte_at(pp, s, i) || (s[i] == '\\' && i + 1 < s.size() && !at_join(s, i + 1)) ? 2 : 1;
    if (text.size() + n > kMaxIncludeName) cut = true;
    else text.append(s, i, n);
    i += n;
  }
  if (close && !closed) warning(pp, close == '"' ? Msg::kPpStringNotClosed : Msg::kIncludeNameNotClosed);
  if (cut) warning(pp, Msg::kPpStringTooLong);
  pp.tok.kind = kind;
  pp.tok.start = start;
  pp.tok.end = i;
  pp.tok.text = std::move(text);
  pp.pos = i;
}

}  // namespace

// A lead byte at the very end of the text has no partner and counts as a single byte.
bool double_byte_at(const PpRun& pp, const std::string& text, size_t i) {
  return i + 1 < text.size() && is_double_byte(byte_at(text, i), byte_at(text, i + 1), pp.set.kanji);
}

size_t comment_close(const PpRun& pp, size_t from) {
  const std::string& s = pp.line;
  for (size_t i = from; i < s.size();) {
    if (double_byte_at(pp, s, i)) {
      i += 2;
    } else if (s[i] == '*' && i + 1 < s.size() && s[i + 1] == '/') {
      return i + 2;
    } else {
      ++i;
    }
  }
  return std::string::npos;
}

// Needed before a line is scanned anew; without it a scan that reached its end would keep
// returning the end token.
void start_scan(PpRun& pp, size_t pos) {
  pp.pos = pos;
  pp.at_end = false;
}

// The result refers to pp.tok, which the next call overwrites, so callers must copy what they want
// to keep. The turns of the loop that yield no token, such as skipped blanks, simply go round
// again.
const Token& next_token(PpRun& pp, Scan v) {
  Token& t = pp.tok;
  t.value = 0;
  if (pp.at_end) {
    make_end(pp);
    return t;
  }
  if (v == Scan::IncludeName) {
    scan_include_name(pp);
    return t;
  }
  const std::string& s = pp.line;

  // A line that starts inside a block comment: up to its "*/".
  if (pp.comment_prefix > 0 && pp.pos == 0 && (v == Scan::LineStart || v == Scan::Line)) {
    // The comment may cover more than this line holds.
    const size_t end = std::min(pp.comment_prefix, s.size());
    pass_joins(pp, end, comment_joins_skipped(pp, v));
    if (v == Scan::Line) {
      set_token(pp, kBlank, 0, end);
      t.value = 1;  // kept only with the comments
      return t;
    }
    pp.pos = end;
  }

  for (;;) {
    if (pp.pos >= s.size()) {
      make_end(pp);
      return t;
    }
    const size_t start = pp.pos;
    const unsigned char c = byte_at(s, start);

    if (at_join(s, start)) {
      count_join(pp);
      // A continuation pair is a token of its own for the line scanner, one space in a macro
      // argument, and nothing in the remaining variants.
      if (v == Scan::Line) {
        set_token(pp, kBreak, start, start + 2);
        return t;
      }
      pp.pos += 2;
      if (v == Scan::Argument) {
        set_token(pp, kBlank, start, start + 2);
        t.text.assign(1, ' ');
        return t;
      }
      continue;
    }

    if (c == ' ' || c == '\t') {
      size_t i = start;
      while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
      if (v == Scan::LineStart || v == Scan::Directive) {
        pp.pos = i;
        continue;
      }
      set_token(pp, kBlank, start, i);
      if (v != Scan::Line) t.text.assign(1, ' ');
      return t;
    }

    const bool block = c == '/' && start + 1 < s.size() && s[start + 1] == '*';
    if (block || line_comment_starts(pp, v, start)) {
      size_t end = pass_comment(pp, start + (block ? 2 : 1), block, comment_joins_skipped(pp, v));
      if (end == std::string::npos) {
        end = s.size();
        if ((v == Scan::Directive || v == Scan::Text) && !pp.replacing) {
          pp.pos = end;
          // On success pp.line holds a later line, which s, being a reference, now shows; start
          // and end are stale. The blank below is therefore an empty range at the new position.
          if (!continue_comment_over_lines(pp)) {
            make_end(pp);
            return t;
          }
          if (v == Scan::Directive) continue;
          set_token(pp, kBlank, pp.pos, pp.pos);
          t.text.assign(1, ' ');
          return t;
        }
        if (v == Scan::Directive) {
          // Looking ahead inside a line being replaced: the comment ends the line.
          make_end(pp);
          return t;
        }
        // The other variants do not read on: the rest of the line becomes comment, and the flag
        // records that it was left open.
        pp.comment_open = true;
      }
      if (v == Scan::LineStart || v == Scan::Directive) {
        pp.pos = end;
        continue;
      }
      set_token(pp, kBlank, start, end);
      if (v != Scan::Line) t.text.assign(1, ' ');
      return t;
    }

    if (c == '"') {
      scan_string(pp, v);
      return t;
    }

    if (c == '\'') {
      bool closed = false;
      std::string content = scan_char_text(pp, v, closed);
      t.kind = kCharConst;
      // Only directives need the number behind a character constant, so the other variants leave
      // value at 0.
      if (v == Scan::Directive) {
        t.text = "'" + content + (closed ? "'" : "");
        CharValue cv = character_value(content, pp.set.kanji);
        t.value = cv.value;
        if (!closed) warning(pp, Msg::kPpCharNotClosed);
        if (!cv.fits()) warning(pp, Msg::kPpConstantTooLarge, 1, t.text);
      } else if (v == Scan::Line) {
        t.text.assign(std::string_view(s).substr(t.start, t.end - t.start));
      } else {
        // Macro texts and arguments join a continued constant directly.
        t.text = "'" + content + (closed ? "'" : "");
      }
      return t;
    }

    if (v == Scan::Directive) {
      if (plat::ascii_is_digit(c) ||
          (pp.set.radix_prefixes && is_radix_letter(c) && start + 1 < s.size() && s[start + 1] == '\'')) {
        scan_number(pp);
        return t;
      }
      if (plat::ascii_is_alpha(c) || c == '_') {
        scan_name(pp, v);
        return t;
      }
    } else {
      // H' comes out as a name of two bytes, with the digits as the next name. Otherwise the quote
      // would open a character constant and swallow the text behind it.
      if (pp.set.radix_prefixes && is_radix_letter(c) && start + 1 < s.size() && s[start + 1] == '\'') {
        set_token(pp, kName, start, start + 2);
        return t;
      }
      // Numbers are names here too: 1FH passes as text and is not evaluated.
      if (is_name_char(c) || (c == '\\' && start + 1 < s.size() && is_name_char(byte_at(s, start + 1)))) {
        scan_name(pp, v);
        return t;
      }
    }

    if (double_byte_at(pp, s, start)) {
      size_t i = start;
      while (double_byte_at(pp, s, i)) i += 2;
      set_token(pp, kDoubleByte, start, i);
      return t;
    }

    if (int op = two_char_operator(s, start)) {
      set_token(pp, op, start, start + 2);
      return t;
    }
    // A single character is its own kind, taken from the unsigned byte so that it cannot be
    // negative.
    set_token(pp, c, start, start + 1);
    return t;
  }
}

// Scanning to the end instead of jumping there still counts continuation pairs and follows an open
// block comment into later lines. The old quiet setting is put back, so calls made in a silenced
// state stay silent.
void skip_to_end(PpRun& pp) {
  const bool quiet = pp.quiet;
  pp.quiet = true;
  while (next_token(pp, Scan::Directive).kind != kEnd) {
  }
  pp.quiet = quiet;
}

bool read_name(PpRun& pp, std::string& name) {
  const Token& t = next_token(pp, Scan::Directive);
  if (t.kind != kName) {
    // The report must come before skip_to_end, which overwrites the token t refers to. On failure
    // name keeps its old content.
    error(pp, Msg::kPpNameExpected, t.text);
    skip_to_end(pp);
    return false;
  }
  name = t.text;
  return true;
}

void expect_end(PpRun& pp) {
  const Token& t = next_token(pp, Scan::Directive);
  if (t.kind == kEnd) return;
  // Only the first surplus token is named; the rest is passed over silently.
  warning(pp, Msg::kTextAfterDirective, 2, t.text);
  skip_to_end(pp);
}

}  // namespace qasm::pp
