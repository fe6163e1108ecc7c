/*
 * Takes one character or escape out of a quoted text and returns where the next one starts, so a
 * caller walks the text by passing the result back in. At the terminator it stores a zero byte and
 * stays in place, so the caller must test for the end itself.
 */
#include "debugger/engine/services/string_tokens.h"

#include "debugger/engine/text/strings.h"

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

const char* tok_get_string(const char* p, char* out) {
  if (*p == '"') {
    if (p[1] != '"') return nullptr;
    *out = '"';
    return p + 2;
  }
  if (*p != '\\') {
    // Both bytes are taken at once, so a second byte equal to a backslash is not read as an
    // escape.
    if (mb_lead_len(p) == 2) {
      out[0] = p[0];
      out[1] = p[1];
      return p + 2;
    }
    *out = *p;
    return *p ? p + 1 : p;
  }
  ++p;
  switch (*p) {
    case '\0': return nullptr;
    case 'f': *out = '\f'; return p + 1;
    case 'n': *out = '\n'; return p + 1;
    case 'r': *out = '\r'; return p + 1;
    case 't': *out = '\t'; return p + 1;
    case 'x': {
      ++p;
      unsigned v = 0;
      // "\x41" gives 0x41; "\x" without a digit gives a zero byte.
      for (int d = 0; d < 2 && hex_digit(*p) >= 0; ++d) v = v * 16 + static_cast<unsigned>(hex_digit(*p++));
      *out = static_cast<char>(v);
      return p;
    }
    default:
      break;
  }
  if (*p >= '0' && *p <= '7') {
    unsigned v = 0;
    // Three digits can exceed a byte: "\777" is 511, and the cast keeps its low eight bits.
    for (int d = 0; d < 3 && *p >= '0' && *p <= '7'; ++d) v = v * 8 + static_cast<unsigned>(*p++ - '0');
    *out = static_cast<char>(v);
    return p;
  }
  if (mb_lead_len(p) == 2) {
    out[0] = p[0];
    out[1] = p[1];
    return p + 2;
  }
  *out = *p;  // a double quote, single quote, backslash or any other
  return p + 1;
}
