// PRINTF: the user's format is read here and never handed to the host's
// formatter; each conversion is written from its checked flags, width and
// precision, so no format can make the host read what is not there.
#include <cstring>
#include <string>

#include "debugger/engine/command/args.h"
#include "debugger/engine/commands/handler.h"
#include "debugger/engine/commands/window_handlers.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/host_services.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/text/strings.h"
#include "debugger/engine/text/value_text.h"
#include "platform/kanji.h"

namespace {

inline constexpr uint32_t kErrTooFew = 5, kErrFormat = 26;
inline constexpr int kLargestField = 128;
inline constexpr uint16_t kStringRead = 128;

// The flags, width and precision of one "%" item. A precision of -1 means none was given, which
// differs from 0: "%.0d" prints nothing for the value 0, while "%d" prints "0".
struct Conversion {
  bool left = false;
  bool alternate = false;
  bool zeros = false;
  bool wide = false;  // "l": 32 bits
  int width = 0;
  int precision = -1;
  char kind = 0;
};

// strchr also finds the terminator of its set, so the test for 0 must stay: without it a format
// ending in "%" would pass as a conversion and the caller would go on past the end of the string.
bool is_conversion(char c) { return c && std::strchr("duxXocbfs", c); }

// A width or precision: at most three significant digits, below 129.
bool read_count(const char*& p, int& out) {
  while (*p == '0') ++p;
  int digits = 0;
  out = 0;
  while (*p >= '0' && *p <= '9') {
    // Stopping at the fourth digit keeps the sum at 999 or less, so it cannot overflow before the
    // range test. Leading zeros are not counted: "0012" gives 12. No digits at all gives 0, so
    // "%.d" has precision 0.
    if (++digits > 3) return false;
    out = out * 10 + (*p++ - '0');
  }
  return out <= kLargestField;
}

// Reads the conversion after a "%": the position after it, or null (26).
const char* read_conversion(const char* p, Conversion& c) {
  bool width_read = false, dot_read = false;
  for (;; ++p) {
    if (*p == 'l') {
      c.wide = true;
    } else if ((*p == '-' || *p == '#') && !width_read && !dot_read) {
      (*p == '-' ? c.left : c.alternate) = true;
    } else if (*p >= '0' && *p <= '9' && !width_read && !dot_read) {
      // The first digit does double duty: "08" sets the zero fill and then reads as width 8. A
      // flag is refused once a width or a dot has been read.
      if (*p == '0') c.zeros = true;
      if (!read_count(p, c.width)) return nullptr;
      width_read = true;
      // read_count stops on the first character that is not a digit; stepping back lets the loop's
      // own increment land on it.
      --p;
    } else if (*p == '.' && !dot_read) {
      dot_read = true;
      ++p;
      if (!read_count(p, c.precision)) return nullptr;
      --p;
    } else if (is_conversion(*p)) {
      c.kind = *p;
      return p + 1;
    } else {
      return nullptr;
    }
  }
}

// Fills the body up to the width and never shortens it. sign_length is the number of leading
// characters, sign and "0x", that zero fill must stay behind: "-5" in "%05d" becomes "-0005".
std::string padded(std::string body, const Conversion& c, size_t sign_length = 0) {
  const size_t width = size_t(c.width);
  if (body.size() >= width) return body;
  const size_t fill = width - body.size();
  if (c.left) return body + std::string(fill, ' ');
  // Left alignment wins over zero fill, and a given precision turns zero fill back into blanks.
  if (c.zeros && c.precision < 0 && c.kind != 's' && c.kind != 'c')
    return body.insert(sign_length, std::string(fill, '0'));
  return std::string(fill, ' ') + body;
}

std::string digits_of(uint64_t n, char kind) {
  const unsigned base = kind == 'o' ? 8 : kind == 'x' || kind == 'X' ? 16 : 10;
  const char* set = kind == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  // The loop runs at least once, so 0 yields "0" rather than an empty text.
  do {
    out.insert(out.begin(), set[n % base]);
    n /= base;
  } while (n);
  return out;
}

// Builds the number in layers: digits, zeros up to the precision, sign and prefix, then the width.
// With "%#.4x", 31 gives "1f", then "001f", then "0x001f". Zero takes no "0x", and "#" with "o"
// adds a "0" only when the digits do not already begin with one.
std::string integer_text(const Conversion& c, bool negative, uint64_t magnitude) {
  std::string digits = c.precision == 0 && magnitude == 0 ? "" : digits_of(magnitude, c.kind);
  if (c.precision > 0 && digits.size() < size_t(c.precision))
    digits.insert(0, size_t(c.precision) - digits.size(), '0');
  std::string prefix = negative ? "-" : "";
  if (c.alternate && magnitude && (c.kind == 'x' || c.kind == 'X')) prefix += c.kind == 'x' ? "0x" : "0X";
  if (c.alternate && c.kind == 'o' && (digits.empty() || digits[0] != '0')) digits.insert(0, 1, '0');
  return padded(prefix + digits, c, prefix.size());
}

int evaluate(const char* text, typed_value& v) { return expr_to_int(text, &v, 0) == 0 ? 0 : -1; }

// The text of one conversion, or -1 with the error pushed.
int convert(const Conversion& c, const char* argument, std::string& out) {
  typed_value v{};
  switch (c.kind) {
    case 'd': case 'u': case 'x': case 'X': case 'o': {
      if (evaluate(argument, v) != 0) return -1;
      if (v.kind == kValueFloat) return err_push(kErrFormat);
      // Without "l" just the low 16 bits count: 0x1FFFF prints as 65535 with "%u" and as -1 with
      // "%d".
      const uint32_t bits = c.wide ? v.value.low : v.value.low & 0xFFFF;
      if (c.kind == 'd') {
        const int32_t n = c.wide ? int32_t(bits) : int32_t(int16_t(uint16_t(bits)));
        // Negation is done in 64 bits, because the magnitude of -2147483648 does not fit in 32.
        out = integer_text(c, n < 0, n < 0 ? uint64_t(-int64_t(n)) : uint64_t(n));
      } else {
        out = integer_text(c, false, bits);
      }
      return 0;
    }
    case 'c': {
      if (evaluate(argument, v) != 0) return -1;
      const char ch = char(v.kind == kValueFloat ? v.bytes[0] : uint8_t(v.value.low));
      out = padded(std::string(1, ch), c);
      return 0;
    }
    case 'b': case 'f': {
      if (evaluate(argument, v) != 0) return -1;
      if (c.kind == 'f' && v.kind != kValueFloat) return err_push(kErrFormat);
      char text[kValueTextSize + 64];
      // "b" and "f" take their text from val_to_text as it stands, in base 2 or 10; width,
      // precision and flags are not applied to them.
      if (!val_to_text(text, &v, c.kind == 'b' ? 2 : 10, 0)) return err_push(kErrFormat);
      out = text;
      return 0;
    }
    default: {
      // Only "s" arrives here, as is_conversion admits nothing else. Its argument is an address
      // expression, and the string is read from there, 128 bytes at most.
      deb_addr at{};
      if (expr_to_addr(argument, &at) != 0) return -1;
      uint8_t bytes[kStringRead + 1] = {};
      const uint16_t read = mem_read(&at, 1, kStringRead, bytes);
      size_t n = 0;
      while (n < read && bytes[n]) {
        const size_t width = plat::is_sjis_lead(bytes[n]) ? 2 : 1;
        // A double-byte character whose second byte the read did not reach
        // is left out whole.
        if (n + width > read) break;
        n += width;
      }
      // A terminator inside the bytes that did arrive makes the string complete, so an error left
      // by a read that stopped short beyond it is dropped.
      if (n < read && !bytes[n]) err_clear();
      std::string text(reinterpret_cast<const char*>(bytes), n);
      if (c.precision >= 0 && text.size() > size_t(c.precision)) text.resize(size_t(c.precision));
      out = padded(text, c);
      return 0;
    }
  }
}

// Text after the last conversion: its complete lines end, the rest waits.
void send_tail(const std::string& tail) {
  // For "a\nb" this sends "a", ends the line, then sends "b" and leaves that line open. A text
  // ending in a line feed leaves nothing over.
  size_t from = 0;
  for (size_t lf; (lf = tail.find('\n', from)) != std::string::npos; from = lf + 1) {
    DebPrintPart(tail.substr(from, lf - from).c_str());
    DebPrintLineEnd();
  }
  if (from < tail.size()) DebPrintPart(tail.c_str() + from);
}

}  // namespace

// Plain text gathers in segment and goes out together with the next conversion, so output already
// sent stays on the window when a later conversion fails. Argument 0 is the format; values are
// taken from 1 on.
int cmd_printf(const cmd_args* args) {
  const char* format = window_args::text(args, 0);
  if (!format) return err_push(kErrTooFew);
  uint16_t next = 1;
  std::string segment;
  bool conversion_last = false;
  for (const char* p = format; *p;) {
    // A multibyte character is copied whole, so its later bytes are never tested as characters of
    // the format.
    if (int n = mb_lead_len(p)) {
      segment.append(p, size_t(n));
      p += n;
      conversion_last = false;
      continue;
    }
    if (*p != '%') {
      segment += *p++;
      conversion_last = false;
      continue;
    }
    if (p[1] == '%') {
      segment += '%';
      p += 2;
      conversion_last = false;
      continue;
    }
    Conversion c;
    const char* after = read_conversion(p + 1, c);
    if (!after) {
      err_push(kErrFormat);
      return kCmdFailed;
    }
    if (next >= args->count) return err_push(kErrTooFew);
    const char* argument = window_args::text(args, next++);
    std::string text;
    if (convert(c, argument ? argument : "", text) != 0) return kCmdFailed;
    DebPrintPart((segment + text).c_str());
    segment.clear();
    p = after;
    conversion_last = true;
  }
  // Surplus arguments are an error only when the format ends with a conversion: "%d" with two
  // values gives error 5, while "%d" followed by any text accepts them.
  if (conversion_last && next < args->count) return err_push(kErrTooFew);
  send_tail(segment);
  return kCmdDone;
}
