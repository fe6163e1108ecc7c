#include "debugger/engine/tokens/tokens.h"

#include <cctype>
#include <cstring>
#include <strings.h>

#include "debugger/engine/errors.h"
#include "debugger/engine/text/strings.h"

namespace {

inline constexpr uint32_t kErrParameter = 6, kErrTypeMismatch = 273;
inline constexpr size_t kWordKept = 32;

bool radix_letter(char c) {
  switch (c) {
    case 'B': case 'b': case 'D': case 'd': case 'F': case 'f': case 'H': case 'h': case 'Q': case 'q': return true;
  }
  return false;
}

// Past the closing quote (a backslash takes the character after it along),
// or at the terminator.
const char* past_closing(const char* p, char quote) {
  while (*p) {
    if (int n = mb_lead_len(p)) {
      p += n;
      continue;
    }
    if (*p == '\\' && p[1]) {
      p += 2;
      continue;
    }
    if (*p++ == quote) return p;
  }
  return p;
}

const char* get_word(char* dst, const char* src, bool digits_first) {
  size_t kept = 0;
  bool full = false;
  const char* p = src;
  for (bool first = true;; first = false) {
    const int n = is_ident_char(p, first && !digits_first ? 0 : 1);
    if (n == 0) break;
    // Past the limit the word is only skipped; a double-byte character
    // that would cross it is not split.
    full = full || kept + static_cast<size_t>(n) > kWordKept;
    if (!full) {
      std::memcpy(dst + kept, p, static_cast<size_t>(n));
      kept += static_cast<size_t>(n);
    }
    p += n;
  }
  dst[kept] = 0;
  return p;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes the string that starts at text[0] (a double quote) into out;
// the number of bytes, or -1 when it is not one closed string ending the
// text or holds a bad escape.
long decode_quoted(const char* text, char* out) {
  const char* p = text + 1;
  long n = 0;
  for (;;) {
    if (*p == '"' && p[1] != '"') return p[1] == 0 ? n : -1;
    char ch[2];
    int length = 0;
    p = tok_get_string_char(p, ch, &length);
    if (!p) return -1;
    for (int i = 0; i < length; ++i) out[n++] = ch[i];
  }
}

}  // namespace

const char* tok_command_end(const char* p) {
  int braces = 0;
  while (*p) {
    if (int n = mb_lead_len(p)) {
      p += n;
      continue;
    }
    switch (*p) {
      case '"': p = past_closing(p + 1, '"'); continue;
      case '{': ++braces; break;
      case '}':
        if (braces) --braces;
        break;
      case ';':
      case '#':
        if (braces == 0) return p;
        break;
    }
    ++p;
  }
  return p;
}

const char* tok_skip_expression(const char* p, const char* separator) {
  if (!separator || !*separator) separator = ",";
  const size_t length = std::strlen(separator);
  if (radix_letter(p[0]) && p[1] == '\'') p += 2;
  int braces = 0;
  bool after_radix_letter = false;
  while (*p) {
    if (int n = mb_lead_len(p)) {
      p += n;
      after_radix_letter = false;
      continue;
    }
    if (braces == 0 && strncasecmp(p, separator, length) == 0) return p;
    const char c = *p;
    if (c == '"') {
      p = past_closing(p + 1, '"');
      after_radix_letter = false;
      continue;
    }
    if (c == '\'' && !after_radix_letter) {
      p = past_closing(p + 1, '\'');
      continue;
    }
    if (c == '{') ++braces;
    if (c == '}' && braces) --braces;
    after_radix_letter = radix_letter(c);
    ++p;
  }
  return p;
}

const char* tok_skip_quoted(const char* p) { return *p == '"' ? past_closing(p + 1, '"') : p; }

const char* tok_get_word(char* dst, const char* src) { return get_word(dst, src, false); }
const char* tok_get_word_digits(char* dst, const char* src) { return get_word(dst, src, true); }

int tok_single_word(char* dst, const char* text) {
  const char* p = tok_get_word(dst, str_skip_blanks(text));
  if (!*dst) return -1;
  return *str_skip_blanks(p) ? -1 : 0;
}

const char* tok_get_string_char(const char* src, char out[2], int* length) {
  *length = 1;
  if (int n = mb_lead_len(src)) {
    out[0] = src[0];
    out[1] = src[1];
    *length = n;
    return src + n;
  }
  if (*src == 0) return nullptr;
  if (*src == '"') {
    if (src[1] != '"') return nullptr;
    out[0] = '"';
    return src + 2;
  }
  if (*src != '\\') {
    out[0] = *src;
    return src + 1;
  }
  const char* p = src + 1;
  switch (*p) {
    case 0: return nullptr;
    case 'f': out[0] = '\f'; return p + 1;
    case 'n': out[0] = '\n'; return p + 1;
    case 'r': out[0] = '\r'; return p + 1;
    case 't': out[0] = '\t'; return p + 1;
    case 'x': {
      int value = 0, digits = 0;
      for (++p; digits < 2 && hex_digit(*p) >= 0; ++p, ++digits) value = value * 16 + hex_digit(*p);
      if (digits == 0) return nullptr;
      out[0] = static_cast<char>(value);
      return p;
    }
  }
  if (*p >= '0' && *p <= '7') {
    int value = 0;
    for (int digits = 0; digits < 3 && *p >= '0' && *p <= '7'; ++p, ++digits) value = value * 8 + (*p - '0');
    out[0] = static_cast<char>(value);
    return p;
  }
  // A quote, a backslash or any other character stands for itself.
  out[0] = *p;
  return p + 1;
}

int tok_unquote(char* text) {
  if (!text || text[0] != '"') return -1;
  const long n = decode_quoted(text, text);
  if (n < 0) return -1;
  text[n] = 0;
  return 0;
}

int tok_unquote_if_quoted(char* text) { return text && text[0] == '"' ? tok_unquote(text) : 0; }

int tok_unquote_arg(QuotedBytes* item) {
  if (!item->text || item->text[0] != '"') return err_push(kErrTypeMismatch);
  const long n = decode_quoted(item->text, item->text);
  if (n < 0) return err_push(kErrParameter);
  item->text[n] = 0;
  item->length = static_cast<uint32_t>(n);
  return 0;
}
