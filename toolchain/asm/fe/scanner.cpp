// The front end's scanner (FWD). It works in place on the logical line:
// passed continuation joints and comments are overwritten with blanks, and
// joints inside quotes are taken out, so a stretch scanned again after a
// rewind never counts a source line twice.
#include "toolchain/asm/fe/scanner.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/ascii.h"
#include "toolchain/asm/am.h"
#include "toolchain/asm/char_constant.h"
#include "toolchain/asm/diag.h"
#include "toolchain/asm/driver.h"
#include "toolchain/asm/fe/front_end.h"
#include "toolchain/asm/fe/statements.h"
#include "toolchain/asm/fe/symbols.h"

namespace qasm::fe {
namespace {

constexpr size_t kTextLimit = kScanBuffer - 1;   // token texts hold at most 4095 characters
constexpr size_t kNameLimit = 255;
constexpr size_t kCharLimit = 255;
constexpr size_t kInputChunk = size_t{1} << 20;
constexpr char kJoint = '\n';
constexpr const char* kMarkerLetters = "MSCTXABGHIJNE";   // index = marker code

Scanner& scanner(FeRun& run) { return run.fe.scanner; }

unsigned char at(std::string_view s, size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0; }

// plat::is_identifier_char by byte: names are the scanner's commonest
// tokens and their bytes its commonest walk.
constexpr auto kIdentifierChar = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = plat::is_identifier_char(static_cast<unsigned char>(c));
  return table;
}();
static_assert(!kIdentifierChar[0] && kIdentifierChar['_'] && kIdentifierChar['z'] && kIdentifierChar['0'] && !kIdentifierChar['$']);

// 99 for a byte that is no digit: above every radix.
int digit_value(unsigned char c) {
  const int v = plat::ascii_hex_value(c);
  return v < 0 ? 99 : v;
}

bool double_byte_at(std::string_view s, size_t i, int kanji) {
  return i + 1 < s.size() && is_double_byte(at(s, i), at(s, i + 1), kanji);
}

// Significant digits a 32-bit value can have in each radix.
int digit_limit(int radix) {
  switch (radix) {
    case 2: return 32;
    case 8: return 11;
    case 10: return 10;
    default: return 8;
  }
}

// --- physical lines ---------------------------------------------------------

// Appends the next physical line without its line end (LF or CR LF, or a
// CR that ends the file) to the line buffer, keeping at most `room` bytes
// of it; false when the file has no further line. `cut` tells that bytes
// were dropped.
bool read_physical(Scanner& s, size_t room, bool& cut) {
  plat::TextReader::Line physical;
  if (!s.source.append_line(s.line, room, physical)) return false;
  cut = physical.length > room;
  return true;
}

// The physical line from `begin` ends in a backslash that is a character
// of its own, not the second byte of a double-byte character.
bool ends_in_continuation(const std::string& line, size_t begin, int kanji) {
  if (line.size() <= begin || line.back() != '\\') return false;
  size_t i = begin;
  while (i + 1 < line.size()) i += double_byte_at(line, i, kanji) ? 2 : 1;
  return i == line.size() - 1;
}

// --- token helpers ----------------------------------------------------------

// The token's file, line and statement position: where the scan stands now.
// C line numbers will choose the C file's name here once the compiler's
// line information reaches the scanner; until then the file table names it.
// A joint at `i` counts its source line once.
void count_joint(FeRun& run, Scanner& s, size_t i) {
  s.counted_joints.push_back(i);
  count_source_line(run);
}

// The origin read from the file table as the scan stands; kept for the
// tokens that follow while it stays good (see set_origin).
[[gnu::noinline]] void read_origin(FeRun& run, Scanner& s) {
  const FileTable& ft = run.files;
  if (ft.current != s.origin_file) {
    s.origin_file = ft.current;
    s.origin_record = ft.current >= 0 ? &ft.records[ft.current] : nullptr;
  }
  // The line directives change a record's name and line in place, so both
  // are read afresh.
  s.origin_name = s.origin_record ? &record_name(*s.origin_record) : nullptr;
  // The counts have moved past every joint scanned so far, and past the
  // line's end once that was scanned; a token scanned again after a
  // rewind takes back the lines that lie after it.
  uint32_t line = s.end_counted ? s.end_line : s.origin_record ? record_line(run, *s.origin_record) : 0;
  uint32_t position = s.end_counted ? s.end_position : total_lines(run);
  for (auto j = s.counted_joints.rbegin(); j != s.counted_joints.rend() && *j >= s.pos; ++j) {
    --line;
    --position;
  }
  s.origin_line = line;
  s.origin_position = position;
  // Without joints or a counted end the origin does not hang on the scan
  // position; a C line reads an option as well, so it is never kept.
  s.origin_kept = !ft.c_line && !s.end_counted && s.counted_joints.empty();
  s.origin_changes = ft.changes;
}

// Every change to what the origin is read from moves the file table's
// change count: the line directives (name and line in place), the markers
// (expansion flags, files), each line counted, so also each joint and the
// end of a line counted, which are what stop the origin being kept. So
// while the count stays the origin read last stands, its file's name too:
// only a line directive gives a record another name to show, and it moves
// the count first.
void set_origin(FeRun& run, Scanner& s) {
  if (!s.origin_kept || run.files.changes != s.origin_changes) read_origin(run, s);
  s.token.file_name = s.origin_name;
  s.token.line = s.origin_line;
  s.token.position = s.origin_position;
}

void finish(Scanner& s, int32_t kind, uint32_t value = 0) {
  s.token.kind = kind;
  s.token.value = value;
  // The token starts inside the line (or at its end), so no bound needs a test.
  s.token.text = std::string_view(s.line.data() + s.start, std::min(s.pos - s.start, kTextLimit));
}

void end_of_line(FeRun& run, Scanner& s) {
  s.pos = s.line.size();
  s.start = s.pos;
  s.token.kind = kTokEnd;
  s.token.value = 0;
  s.token.text = {};
  s.exhausted = true;
  if (!s.end_counted) {
    s.end_counted = true;
    s.end_line = s.token.line;
    s.end_position = s.token.position;
    count_source_line(run);
  } else {
    // Scanned again after a look-ahead: the end stays on its own line,
    // not on the one its first scan counted on to.
    s.token.line = s.end_line;
    s.token.position = s.end_position;
  }
}

// Identifier characters that follow a malformed number join its text.
void bad_number(FeRun& run, Scanner& s, size_t i) {
  while (plat::is_identifier_char(at(s.line, i))) ++i;
  s.pos = i;
  finish(s, kTokBad, key_of(Msg::kMalformedNumber));
  if (!s.text_operand) report_at_token(run, Msg::kMalformedNumber, msg::kError, std::string(s.token.text));
}

// A comment to the end of the line: its joints still count source lines.
void line_comment(FeRun& run, Scanner& s) {
  // Found by memchr: a comment is the longest run of bytes a line has, and
  // most hold no joint at all.
  char* const l = s.line.data();
  const size_t n = s.line.size();
  for (size_t i = s.pos; i < n; ++i) {
    const void* joint = std::memchr(l + i, kJoint, n - i);
    if (!joint) break;
    i = static_cast<size_t>(static_cast<const char*>(joint) - l);
    l[i] = ' ';
    count_joint(run, s, i);
  }
  end_of_line(run, s);
}

// Blanks a block comment from the scan position; the closed comment is a
// blank token, a comment still open at the end of the line ends it.
void block_comment(FeRun& run, Scanner& s, int kanji) {
  std::string& l = s.line;
  size_t i = s.pos;
  while (i < l.size()) {
    if (l[i] == '*' && at(l, i + 1) == '/') {
      l[i] = l[i + 1] = ' ';
      s.in_comment = false;
      s.pos = i + 2;
      finish(s, kTokBlank);
      return;
    }
    if (l[i] == kJoint) {
      count_joint(run, s, i);
    } else if (double_byte_at(l, i, kanji)) {
      l[i++] = ' ';
    }
    l[i++] = ' ';
  }
  end_of_line(run, s);
}

// Moves the scan position past a run of blanks.
void pass_blanks(FeRun& run, Scanner& s) {
  std::string& l = s.line;
  size_t i = s.pos;
  for (;; ++i) {
    // The string's own terminator stops the run at the line's end.
    const unsigned char c = static_cast<unsigned char>(l.data()[i]);
    if (c == kJoint) {
      // A passed joint is a blank: the run goes on over it.
      l[i] = ' ';
      count_joint(run, s, i);
    } else if (c != ' ' && c != '\t') {
      break;
    }
  }
  s.pos = i;
}

void blanks(FeRun& run, Scanner& s) {
  pass_blanks(run, s);
  finish(s, kTokBlank);
}

// A name token that may be a reserved word becomes a register or an
// operator word when it is one.
void word_kind(FeRun& run, Scanner& s) {
  const SymbolEntry* e = look_up_word(run, s.token.text);
  if (!e) return;
  if (e->kind == kSymRegister) {
    s.token.kind = kTokRegister;
    s.token.value = uint32_t{e->group} * 65536 + e->value;
  } else if (e->kind >= kSymSizeof && e->kind <= kSymBnksym) {
    s.token.kind = kTokOpWord;
    s.token.value = e->kind - kSymSizeof;
  }
}

void name(FeRun& run, Scanner& s) {
  // The string's own terminator is no identifier character, so the walk
  // needs no test of the line's end.
  const char* const begin = s.line.data();
  const char* p = begin + s.pos;
  while (kIdentifierChar[static_cast<unsigned char>(*p)]) ++p;
  s.pos = static_cast<size_t>(p - begin);
  finish(s, kTokName);
  if (s.token.text.size() > kNameLimit) {
    report_at_token(run, Msg::kLongName, msg::kWarning);
    s.token.text = s.token.text.substr(0, kNameLimit);
  }
  // Most names are no reserved word by their first byte and length alone.
  if (may_be_word(run.fe.symbols, s.token.text)) word_kind(run, s);
}

// Digits of `radix` from `digits`; `suffix` is the radix letter to pass
// over after them (0 for the prefixed forms).
void integer(FeRun& run, Scanner& s, size_t digits, int radix, unsigned char suffix) {
  const std::string& l = s.line;
  // In floating mode a hexadecimal number stands for the bytes of a
  // floating cell: its text is used, not its value.
  const bool evaluate = !(s.floating && radix == 16);
  uint64_t value = 0;
  bool overflow = false;
  bool any = false;
  int significant = 0;
  size_t i = digits;
  // The string's own terminator is no digit: the walk stops at the end.
  for (int d; (d = digit_value(static_cast<unsigned char>(l.data()[i]))) < radix; ++i) {
    any = true;
    if (significant || d) ++significant;
    value = value * radix + d;
    if (value > 0xFFFFFFFFu) overflow = true;
    value &= 0xFFFFFFFFu;
  }
  if (suffix && plat::ascii_upper(at(l, i)) == suffix) ++i;
  if (unsigned char u = plat::ascii_upper(at(l, i)); u == 'L' || u == 'U') {
    ++i;
    if (plat::ascii_upper(at(l, i)) == (u == 'L' ? 'U' : 'L')) ++i;
  }
  if (!any || plat::is_identifier_char(at(l, i))) {
    bad_number(run, s, i);
    return;
  }
  s.pos = i;
  finish(s, kTokInteger, evaluate ? static_cast<uint32_t>(value) : 0);
  if (evaluate && !s.text_operand && (overflow || significant > digit_limit(radix)))
    report_at_token(run, Msg::kNumberOutOfRange, msg::kError, std::string(s.token.text));
}

// A floating constant from `from` (after F' or 0R, or at the sign, point
// or digit that began it); the token starts at s.start.
void floating(FeRun& run, Scanner& s, size_t from) {
  const std::string& l = s.line;
  size_t i = from;
  if (at(l, i) == '+' || at(l, i) == '-') ++i;
  bool mantissa = false;
  if (plat::ascii_is_digit(at(l, i))) {
    mantissa = true;
    while (plat::ascii_is_digit(at(l, i))) ++i;
    if (at(l, i) == '.') {
      ++i;
      while (plat::ascii_is_digit(at(l, i))) ++i;
    }
  } else if (at(l, i) == '.') {
    ++i;
    if (plat::ascii_is_digit(at(l, i))) {
      mantissa = true;
      while (plat::ascii_is_digit(at(l, i))) ++i;
    }
  }
  if (!mantissa) {
    bad_number(run, s, i);
    return;
  }
  uint32_t letter = 0;
  switch (plat::ascii_upper(at(l, i))) {
    case 'E': letter = 0; break;
    case 'S': letter = 1; break;
    case 'D': letter = 2; break;
    case 'X': letter = 4; break;
    default: letter = 99; break;
  }
  if (letter != 99) {
    size_t j = i + 1;
    const bool sign = at(l, j) == '+' || at(l, j) == '-';
    if (sign) ++j;
    if (plat::ascii_is_digit(at(l, j))) {
      while (plat::ascii_is_digit(at(l, j))) ++j;
      i = j;
    } else if (sign) {
      bad_number(run, s, j);
      return;
    } else {
      letter = 99;   // a letter without digits is text after the constant
    }
  }
  if (unsigned char u = plat::ascii_upper(at(l, i)); u == 'F' || u == 'L') ++i;
  if (plat::is_identifier_char(at(l, i))) {
    bad_number(run, s, i);
    return;
  }
  s.pos = i;
  finish(s, kTokFloat, letter == 99 ? 0 : letter);
}

// Radix letter of a number: the last character of its identifier run, a
// C-style L, U, LU or UL after it left aside.
unsigned char radix_letter(const std::string& l, size_t from, size_t end) {
  auto is_lu = [&](size_t i) { return plat::ascii_upper(at(l, i)) == 'L' || plat::ascii_upper(at(l, i)) == 'U'; };
  if (end - from >= 2 && is_lu(end - 1)) {
    --end;
    if (end - from >= 2 && is_lu(end - 1) && plat::ascii_upper(at(l, end - 1)) != plat::ascii_upper(at(l, end))) --end;
  }
  return end > from ? plat::ascii_upper(at(l, end - 1)) : 0;
}

// By byte, its value as a hexadecimal digit, else 99 (as digit_value).
constexpr auto kHexDigit = [] {
  std::array<uint8_t, 256> table{};
  for (int c = 0; c < 256; ++c) {
    const int v = plat::ascii_hex_value(static_cast<unsigned char>(c));
    table[c] = static_cast<uint8_t>(v < 0 ? 99 : v);
  }
  return table;
}();
static_assert(kHexDigit['0'] == 0 && kHexDigit['9'] == 9 && kHexDigit['a'] == 10 && kHexDigit['F'] == 15 &&
              kHexDigit['g'] == 99 && kHexDigit[0] == 99);

// Most numbers are plain decimal (a first digit of 1 to 9, digits only) or
// 0x and hexadecimal digits only, short enough that no value can overflow.
// For such a run integer() would take every byte as a digit, find neither
// a radix letter nor L or U, see no identifier byte after it and report
// nothing: its token is made here the same, without the general walk. The
// run's end `run_end` comes from the caller; its value, or -1 when the run
// is not such a number.
[[gnu::always_inline]] inline int64_t plain_value(const char* l, size_t p, size_t run_end) {
  uint32_t value = 0;
  if (l[p] != '0') {
    if (run_end - p > 9) return -1;   // ten digits may be out of range
    for (size_t i = p; i < run_end; ++i) {
      const unsigned d = static_cast<unsigned char>(l[i]) - static_cast<unsigned>('0');
      if (d > 9) return -1;
      value = value * 10 + d;
    }
  } else if (run_end == p + 1) {
    value = 0;                           // a lone 0 (octal, as integer reads it)
  } else {
    if ((l[p + 1] != 'x' && l[p + 1] != 'X') || run_end == p + 2 || run_end - p > 10) return -1;
    for (size_t i = p + 2; i < run_end; ++i) {
      const unsigned d = kHexDigit[static_cast<unsigned char>(l[i])];
      if (d > 15) return -1;
      value = value * 16 + d;
    }
  }
  return value;
}

// The token of such a number; false leaves the scan as it was.
bool plain_integer(Scanner& s, size_t p, size_t run_end) {
  if (s.floating) return false;
  const int64_t value = plain_value(s.line.data(), p, run_end);
  if (value < 0) return false;
  s.pos = run_end;
  finish(s, kTokInteger, static_cast<uint32_t>(value));
  return true;
}

void number(FeRun& run, Scanner& s) {
  const std::string& l = s.line;
  const size_t p = s.pos;
  size_t run_end = p;
  while (kIdentifierChar[static_cast<unsigned char>(l.data()[run_end])]) ++run_end;
  if (plain_integer(s, p, run_end)) return;
  const unsigned char second = plat::ascii_upper(at(l, p + 1));
  if (l[p] == '0' && second == 'X') return integer(run, s, p + 2, 16, 0);
  if (l[p] == '0' && second == 'B') {
    // 0B...H is a hexadecimal number with its suffix, not a binary one.
    if (run_end > p + 2 && radix_letter(l, p + 2, run_end) == 'H') return integer(run, s, p, 16, 'H');
    return integer(run, s, p + 2, 2, 0);
  }
  if (l[p] == '0' && second == 'R') return floating(run, s, p + 2);
  if (s.floating) return floating(run, s, p);
  switch (unsigned char letter = radix_letter(l, p, run_end)) {
    case 'B': return integer(run, s, p, 2, letter);
    case 'D': return integer(run, s, p, 10, letter);
    case 'H': return integer(run, s, p, 16, letter);
    case 'Q': return integer(run, s, p, 8, letter);
    default: return integer(run, s, p, l[p] == '0' ? 8 : 10, 0);
  }
}

// A string or a character constant: joints inside it are taken out of the
// line (each counts its source line), a backslash takes the next
// character with it, double-byte characters go as pairs. In a string a
// doubled double quote stands for one and does not end it, so that any
// name (a source path with a quote in it) can be written as a string.
void quoted(FeRun& run, Scanner& s, int kanji) {
  std::string& l = s.line;
  const char quote = l[s.pos];
  auto drop_joints = [&](size_t i) {
    while (i < l.size() && l[i] == kJoint) {
      l.erase(i, 1);
      count_joint(run, s, i);
    }
  };
  size_t i = s.pos + 1;
  bool closed = false;
  for (;;) {
    drop_joints(i);
    if (i >= l.size()) break;
    if (l[i] == quote) {
      if (quote == '"') {
        drop_joints(i + 1);
        if (i + 1 < l.size() && l[i + 1] == quote) {
          i += 2;
          continue;
        }
      }
      closed = true;
      ++i;
      break;
    }
    if (l[i] == '\\') {
      drop_joints(++i);
      if (i >= l.size()) break;
    }
    i += double_byte_at(l, i, kanji) ? 2 : 1;
  }
  s.pos = i;
  const size_t whole = i - s.start;
  const size_t content = whole - 1 - (closed ? 1 : 0);
  finish(s, quote == '"' ? kTokString : kTokChar);
  if (quote == '"') {
    if (!closed) report_at_token(run, Msg::kStringNotClosed, msg::kWarning);
    size_t length = content;
    if (whole > kTextLimit) {
      // finish() has cut the text to the limit; the closing quote went with it.
      report_at_token(run, Msg::kConstantTooLong, msg::kError, std::string(s.token.text.substr(0, 253)) + "..");
      length = kTextLimit - 1;
    }
    s.token.value = static_cast<uint32_t>(length);
    return;
  }
  if (!closed) report_at_token(run, Msg::kCharNotClosed, msg::kWarning);
  if (content > kCharLimit) {
    report_at_token(run, Msg::kConstantTooLong, msg::kError, std::string(s.token.text.substr(0, 253)) + "..");
    std::string cut(s.token.text.substr(0, 1 + kCharLimit));
    if (closed) cut += quote;
    s.token.set_text(cut);
    s.token.value = 0;
    return;
  }
  CharValue v = qasm::character_value(std::string_view(l).substr(s.start + 1, content), kanji);
  s.token.value = v.value;
  if (!v.fits() && !s.text_operand) report_at_token(run, Msg::kNumberOutOfRange, msg::kError, std::string(s.token.text));
}

int marker_code(unsigned char letter) {
  const char* p = letter ? std::strchr(kMarkerLetters, letter) : nullptr;
  return p ? static_cast<int>(p - kMarkerLetters) : -1;
}

// A line of the preprocessor's own: ";", a marker letter and ">" at the
// start of a line.
bool is_marker_line(const FeRun& run, const std::string& l) {
  if (l.size() < 3 || l[2] != '>' || !plat::ascii_is_alpha(at(l, 1)) || marker_code(at(l, 1)) < 0) return false;
  return l[0] == ';' || (l[0] == '!' && run.value(kOpt_mnotop) == 0);
}

void marker(Scanner& s) {
  std::string& l = s.line;
  s.pos = l.size();
  s.token.kind = kTokMarker;
  s.token.value = static_cast<uint32_t>(marker_code(at(l, 1)));
  s.token.text = std::string_view(l).substr(3, kTextLimit);
  s.exhausted = true;
}

constexpr int32_t two_char_operator(unsigned char c, unsigned char d) {
  switch (c) {
    case '<': return d == '<' ? kTokShl : d == '=' ? kTokLe : 0;
    case '>': return d == '>' ? kTokShr : d == '=' ? kTokGe : 0;
    case '=': return d == '=' ? kTokEq : 0;
    case '!': return d == '=' ? kTokNe : 0;
    case '&': return d == '&' ? kTokAndAnd : 0;
    case '|': return d == '|' ? kTokOrOr : 0;
    default: return 0;
  }
}
static_assert(two_char_operator('<', '<') == kTokShl && two_char_operator('<', '=') == kTokLe &&
              two_char_operator('>', '>') == kTokShr && two_char_operator('>', '=') == kTokGe &&
              two_char_operator('=', '=') == kTokEq && two_char_operator('!', '=') == kTokNe &&
              two_char_operator('&', '&') == kTokAndAnd && two_char_operator('|', '|') == kTokOrOr &&
              two_char_operator('=', '<') == 0 && two_char_operator('&', '|') == 0);

// What a token's first byte may start, so that the scan tests only what
// that byte can be.
enum ByteClass : uint8_t {
  kByteOther = 0, kByteJoint, kByteBlank, kByteSign, kByteLetter, kByteSemicolon, kByteBang, kByteSlash,
  kByteQuote, kByteDigit,
};
constexpr auto kByteClass = [] {
  std::array<ByteClass, 256> table{};
  for (int c = 0; c < 256; ++c) {
    const auto b = static_cast<unsigned char>(c);
    ByteClass k = kByteOther;
    if (b == static_cast<unsigned char>(kJoint)) k = kByteJoint;
    else if (b == ' ' || b == '\t') k = kByteBlank;
    else if (b == '+' || b == '-' || b == '.') k = kByteSign;
    else if (plat::ascii_is_alpha(b) || b == '_') k = kByteLetter;
    else if (b == ';') k = kByteSemicolon;
    else if (b == '!') k = kByteBang;
    else if (b == '/') k = kByteSlash;
    else if (b == '"' || b == '\'') k = kByteQuote;
    else if (plat::ascii_is_digit(b)) k = kByteDigit;
    table[c] = k;
  }
  return table;
}();
static_assert(kByteClass['_'] == kByteLetter && kByteClass['Z'] == kByteLetter && kByteClass['9'] == kByteDigit &&
              kByteClass[0] == kByteOther && kByteClass['<'] == kByteOther && kByteClass[0x81] == kByteOther);

// One token, blanks included.
void scan(FeRun& run, Scanner& s) {
  std::string& l = s.line;
  s.high_water = std::max(s.high_water, s.pos);
  s.token.kind = kTokNone;
  s.token.value = 0;
  s.token.text = {};
  set_origin(run, s);
  s.start = s.pos;
  // Inside a comment the source left open a line is comment text, also one
  // that looks like a marker (the comments kept under -C must not forge
  // line counts or files).
  if (s.in_comment && s.pos >= s.comment_from) return block_comment(run, s, kanji_code(run));
  if (s.pos == 0 && is_marker_line(run, l)) return marker(s);
  for (;;) {
    s.start = s.pos;
    if (s.pos >= l.size()) return end_of_line(run, s);
    // Inside the line here; the byte after the last is the string's own
    // terminator, as at() would read it.
    const unsigned char c = static_cast<unsigned char>(l[s.pos]);
    const unsigned char next = static_cast<unsigned char>(l.data()[s.pos + 1]);
    // The tests below in the order they were always made, each only for
    // the bytes it can hold.
    switch (kByteClass[c]) {
      case kByteJoint:
        count_joint(run, s, s.pos);
        l[s.pos++] = ' ';
        set_origin(run, s);   // the token that follows stands on the later line
        continue;
      case kByteBlank: return blanks(run, s);
      case kByteSign:
        if (s.floating) return floating(run, s, s.pos);
        break;
      case kByteLetter:
        if (next == '\'') {
          switch (plat::ascii_upper(c)) {
            case 'B': return integer(run, s, s.pos + 2, 2, 0);
            case 'D': return integer(run, s, s.pos + 2, 10, 0);
            case 'H': return integer(run, s, s.pos + 2, 16, 0);
            case 'Q': return integer(run, s, s.pos + 2, 8, 0);
            case 'F': return floating(run, s, s.pos + 2);
            default: break;
          }
        }
        return name(run, s);
      case kByteSemicolon:
        if (run.value(kOpt_mmultiop) != 0) {
          ++s.pos;
          finish(s, kTokEnd);
          // The statement ends here as at the end of a line: reading on
          // gives this end again, never the next statement's tokens.
          s.statement_pending = true;
          s.exhausted = true;
          return;
        }
        return line_comment(run, s);
      case kByteBang:
        if (run.value(kOpt_mnotop) == 0) return line_comment(run, s);
        break;
      case kByteSlash:
        if (next == '*') {
          l[s.pos] = l[s.pos + 1] = ' ';
          s.comment_from = s.pos;
          s.pos += 2;
          s.in_comment = true;
          return block_comment(run, s, kanji_code(run));
        }
        if (next == '/') return line_comment(run, s);
        break;
      case kByteQuote: return quoted(run, s, kanji_code(run));
      case kByteDigit: return number(run, s);
      case kByteOther: break;
    }
    if (int32_t op = two_char_operator(c, next)) {
      s.pos += 2;
      return finish(s, op);
    }
    // The kanji option is read only here and in comments and quotes: the
    // common tokens never need it. No double-byte character starts below
    // 0x80 in either code, so such a byte (every operator) asks nothing.
    if (const int kanji = c >= 0x80 ? kanji_code(run) : 0; c >= 0x80 && double_byte_at(l, s.pos, kanji)) {
      while (double_byte_at(l, s.pos, kanji)) s.pos += 2;
      return finish(s, kTokBad);
    }
    ++s.pos;
    // A control character's code would read as a token kind (31 as a
    // marker, 6 as a register, 0 as no token at all).
    if (c < 0x20 || c == 0x7F) return finish(s, kTokBad);
    return finish(s, c);
  }
}

bool statement_ended(const Scanner& s) { return s.token.kind == kTokEnd || s.eof || s.exhausted; }

void skip(FeRun& run, bool to_comma, bool warn) {
  Scanner& s = scanner(run);
  while (!statement_ended(s) && !(to_comma && s.token.kind == ',')) {
    if (warn && s.token.kind != kTokBad && s.token.kind != kTokBlank) report_at_token(run, Msg::kExtraText, msg::kWarning, std::string(s.token.text));
    next_token(run);
  }
}

}  // namespace

int kanji_code(const FeRun& run) { return run.value(kOpt_kanji) == kKanjiEuc ? kKanjiEuc : kKanjiSjis; }

void scanner_open(FeRun& run) {
  Scanner& s = scanner(run);
  scanner_close(run);
  guarded(run, "FWDinit", [&] {
    s = Scanner{};
    s.line.reserve(kScanBuffer);
    s.token.reserve(kScanBuffer);
    plat::TextReader::Options options;
    options.buffer = kInputChunk;
    options.end_mark = plat::EndMark::kNone;
    options.final_cr = true;
    s.source = plat::TextReader(options);
  });
  const std::optional<std::string>& name = run.slots[kSlotPreprocessed].name;
  if (!name || !s.source.open(*name)) report_fatal(run, Msg::kCannotOpen, name.value_or(""));
  s.exhausted = true;
}

void scanner_close(FeRun& run) {
  Scanner& s = scanner(run);
  s.source.close();
}

int read_line(FeRun& run) {
  Scanner& s = scanner(run);
  if (s.eof) return -1;
  if (s.statement_pending) {
    s.statement_pending = false;
    s.exhausted = false;
    return static_cast<int>(s.line.size() - s.pos);
  }
  s.statement_pending = false;
  s.line.clear();
  s.pos = s.start = s.high_water = 0;
  s.overlong = false;
  s.end_counted = false;
  s.counted_joints.clear();
  s.comment_from = 0;
  s.exhausted = false;
  const int kanji = kanji_code(run);
  uint16_t continuations = 0;
  for (;;) {
    const size_t begin = s.line.size();
    bool cut = false;
    const bool got = read_physical(s, kScanBuffer - begin, cut);
    if (s.source.failed()) {
      // Ctrl-C ends the run; a read that failed is no end of the source.
      abort_check(run);
      report_fatal(run, Msg::kWriteError, run.slots[kSlotPreprocessed].name.value_or(""));
    }
    if (!got) {
      if (continuations == 0) {
        s.eof = true;
        s.exhausted = true;
        return -1;
      }
      // A continuation at the end of the file has no line to join: the
      // lines read so far are the statement.
      s.line.pop_back();
      break;
    }
    if (cut) {
      s.overlong = true;
      report_at_statement(run, Msg::kLineTooLong, msg::kError, std::nullopt,
                          current_line(run) + continuations);
      break;
    }
    if (!ends_in_continuation(s.line, begin, kanji)) break;
    // A marker's text may end in a backslash (a folder in a message).
    if (continuations == 0 && is_marker_line(run, s.line)) break;
    if (s.line.size() >= kScanBuffer) break;   // a full buffer takes no further line
    s.line.back() = kJoint;
    ++continuations;
  }
  // The line's first token would read the origin afresh: read here, at the
  // line's start with no joint or end counted yet, it is the same one, and
  // the token takes it as kept (so on the short path) unless the file
  // table's change count moves first.
  read_origin(run, s);
  return static_cast<int>(s.line.size());
}

namespace {

[[gnu::noinline]] const Token& next_token_general(FeRun& run) {
  Scanner& s = scanner(run);
  for (;;) {
    if (s.eof || s.exhausted) return s.token;
    // A blank run no caller is shown is passed over without being made a
    // token: the scan that follows sets every field of the token, its
    // origin included, and moves the high-water mark at least as far.
    // About half the scans of a plain source are such runs. Text after an
    // open block comment's start is the comment's, not blanks.
    if (s.skip_blanks && s.pos < s.line.size() && (s.line[s.pos] == ' ' || s.line[s.pos] == '\t') &&
        !(s.in_comment && s.pos >= s.comment_from))
      pass_blanks(run, s);
    scan(run, s);
    if (!s.skip_blanks || s.token.kind != kTokBlank) return s.token;
  }
}

[[gnu::noinline]] const Token& line_end_token(FeRun& run, Scanner& s) {
  end_of_line(run, s);
  return s.token;
}

[[gnu::noinline]] const Token& word_token(FeRun& run, Scanner& s) {
  word_kind(run, s);
  return s.token;
}

}  // namespace

// Most tokens are a name, an operator, a short plain number or the line's
// end on a line whose origin is kept, outside any comment: such a token is
// made here without a call, so without the register saves of the general
// scan; a name that may be a reserved word goes on to its look-up, and the
// line's end to its count, by a jump.
// Every field is set as the general scan sets it: passing the blanks a
// caller is not shown moves the position, the high-water mark takes the
// token's start, the origin is the kept one (set_origin takes it while the
// file table's change count stays), and the token is what scan makes of
// that first byte (no joint, comment, quote, marker line or double-byte
// byte is among the bytes taken here; a name stays within its limit, a
// number is one plain_integer would take). Anything else goes the general
// way from the state it was found in, as nothing is changed before that.
const Token& next_token(FeRun& run) {
  Scanner& s = scanner(run);
  if (s.eof || s.exhausted) return s.token;
  if (s.in_comment || !s.origin_kept || run.files.changes != s.origin_changes) return next_token_general(run);
  const char* const l = s.line.data();
  size_t p = s.pos;
  // The string's own terminator ends each walk at the line's end.
  if (s.skip_blanks)
    while (l[p] == ' ' || l[p] == '\t') ++p;
  if (p >= s.line.size()) {
    // The line's end: its count and reports are end_of_line's, reached by
    // a jump once the fields scan sets before it are set.
    s.high_water = std::max(s.high_water, p);
    s.token.file_name = s.origin_name;
    s.token.line = s.origin_line;
    s.token.position = s.origin_position;
    s.pos = s.start = p;
    return line_end_token(run, s);
  }
  const unsigned char c = static_cast<unsigned char>(l[p]);
  const unsigned char next = static_cast<unsigned char>(l[p + 1]);
  size_t q = p + 1;
  int32_t kind = c;
  uint32_t value = 0;
  switch (kByteClass[c]) {
    case kByteLetter:
      if (next == '\'') return next_token_general(run);
      while (kIdentifierChar[static_cast<unsigned char>(l[q])]) ++q;
      if (q - p > kNameLimit) return next_token_general(run);
      kind = kTokName;
      break;
    case kByteBlank:   // only where blanks are shown
      while (l[q] == ' ' || l[q] == '\t') ++q;
      if (l[q] == kJoint) return next_token_general(run);
      kind = kTokBlank;
      break;
    case kByteDigit:
      while (kIdentifierChar[static_cast<unsigned char>(l[q])]) ++q;
      if (s.floating) return next_token_general(run);
      if (const int64_t v = plain_value(l, p, q); v >= 0) value = static_cast<uint32_t>(v);
      else return next_token_general(run);
      kind = kTokInteger;
      break;
    case kByteSign:
      if (s.floating) return next_token_general(run);
      break;
    case kByteSlash:
      if (next == '*' || next == '/') return next_token_general(run);
      break;
    case kByteOther:
      if (c >= 0x80 || c < 0x20 || c == 0x7F) return next_token_general(run);
      if (const int32_t op = two_char_operator(c, next)) {
        q = p + 2;
        kind = op;
      }
      break;
    default: return next_token_general(run);   // a joint, ';', '!' or a quote
  }
  s.high_water = std::max(s.high_water, p);
  s.token.file_name = s.origin_name;
  s.token.line = s.origin_line;
  s.token.position = s.origin_position;
  s.start = p;
  s.pos = q;
  s.token.kind = kind;
  s.token.value = value;
  s.token.text = std::string_view(l + p, std::min(q - p, kTextLimit));
  if (kind == kTokName && may_be_word(run.fe.symbols, s.token.text)) return word_token(run, s);
  return s.token;
}

namespace {

// The end of the blank run next_token_blank_unplaced makes itself from the
// scan position, or 0 where it leaves the scan to next_token. That is what
// scan does for such a run, its origin left out; a blank at the line's
// start is never a marker line. Text after an open block comment's start
// is the comment's. A run with a joint in it goes the whole way: counting
// the joint's line may report, and a report records the current token's
// position.
size_t unplaced_blank_end(const Scanner& s) {
  if (s.eof || s.exhausted || s.skip_blanks) return 0;
  if (s.pos >= s.line.size() || (s.in_comment && s.pos >= s.comment_from)) return 0;
  // The string's own terminator ends the walk at the line's end.
  const char* const begin = s.line.data();
  const char* p = begin + s.pos;
  while (*p == ' ' || *p == '\t') ++p;
  if (p == begin + s.pos || *p == kJoint) return 0;
  return static_cast<size_t>(p - begin);
}

}  // namespace

const Token& next_token_blank_unplaced(FeRun& run) {
  Scanner& s = scanner(run);
  const size_t end = unplaced_blank_end(s);
  if (end == 0) return next_token(run);
  s.high_water = std::max(s.high_water, s.pos);
  s.start = s.pos;
  s.pos = end;
  finish(s, kTokBlank);
  return s.token;
}

// The blank's token is never made: the token after it sets every field
// the blank would have set (kind, value, text, start and origin, on the
// short path and in scan alike), and the high-water mark it takes at its
// own, later start is the greater of the two the blank and it would have
// left.
const Token& next_token_past_blank(FeRun& run, bool& passed) {
  Scanner& s = scanner(run);
  const size_t end = unplaced_blank_end(s);
  passed = end != 0;
  if (passed) s.pos = end;
  return next_token(run);
}

TextOperand::TextOperand(FeRun& run) : scanner_(scanner(run)) { scanner_.text_operand = true; }
TextOperand::~TextOperand() { scanner_.text_operand = false; }

void mark(FeRun& run, int slot) {
  Scanner& s = scanner(run);
  s.marks.at(slot) = s.pos;
}

int rewind(FeRun& run, int slot) {
  Scanner& s = scanner(run);
  if (s.eof) return -1;
  s.high_water = std::max(s.high_water, s.pos);
  s.pos = s.marks.at(slot);
  if (s.pos < s.line.size()) {
    s.exhausted = false;
    // The ';' that ended the statement will be met again.
    s.statement_pending = false;
  }
  return 0;
}

void set_high_water(FeRun& run, size_t position) { scanner(run).high_water = position; }

void copy_token(const Token& from, Token& to) { to = from; }

void skip_statement(FeRun& run) { skip(run, false, false); }
void skip_statement_with_warning(FeRun& run) { skip(run, false, true); }
void skip_to_comma(FeRun& run) { skip(run, true, false); }
void skip_to_comma_with_warning(FeRun& run) { skip(run, true, true); }

void report_at_token(FeRun& run, Msg number, msg::Severity severity, const std::optional<std::string>& text) {
  Scanner& s = scanner(run);
  if (s.pos <= s.high_water) return;
  report_at_statement(run, number, severity, text, s.token.line);
}

int string_content(const Token& token, std::string& out, size_t limit, int kanji) {
  const size_t have = token.text.empty() ? 0 : token.text.size() - 1;
  const std::string_view raw =
      std::string_view(token.text).substr(token.text.empty() ? 0 : 1, std::min<size_t>(token.value, have));
  // A doubled quote is one; a backslash and a double-byte character keep
  // the byte after them, as the scan took them.
  std::string undoubled;
  undoubled.reserve(raw.size());
  for (size_t i = 0; i < raw.size();) {
    const size_t n = double_byte_at(raw, i, kanji) || (raw[i] == '\\' && i + 1 < raw.size()) ? 2 : 1;
    undoubled.append(raw.substr(i, n));
    i += n == 1 && raw[i] == '"' && i + 1 < raw.size() && raw[i + 1] == '"' ? 2 : n;
  }
  const std::string_view content = undoubled;
  if (limit == 0) {
    out.clear();
    return content.empty() ? 0 : -1;
  }
  if (content.size() > limit - 1) {
    out.assign(content.substr(0, limit - 1));
    return -1;
  }
  out.assign(content);
  return 0;
}

int64_t character_value(FeRun& run, const Token& token) {
  const int kanji = kanji_code(run);
  const std::string_view t = token.text;
  if (t.empty()) return 0;
  const char quote = t[0];
  size_t i = 1;
  while (i < t.size() && t[i] != quote) {
    if (t[i] == '\\' && i + 1 < t.size()) ++i;
    i += double_byte_at(t, i, kanji) ? 2 : 1;
  }
  CharValue v = qasm::character_value(std::string_view(t).substr(1, std::min(i, t.size()) - 1), kanji);
  return v.fits() ? static_cast<int64_t>(v.value) : -1;
}

size_t escape_copy(FeRun& run, const std::string& text, std::string& out) {
  out = apply_escapes(text, kanji_code(run));
  return out.size();
}

}  // namespace qasm::fe
