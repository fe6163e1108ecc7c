/*
 * Scans and edits strings without taking the second byte of a Shift-JIS character for a delimiter.
 * The other functions rely on mb_lead_len, which answers 2 only if the second byte is not the
 * terminator, so a step of two cannot pass the end.
 */
#include "debugger/engine/text/strings.h"

#include <cctype>
#include <cstring>

#include "platform/kanji.h"

namespace {

bool is_white(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool is_blank_or_tab(char c) { return c == ' ' || c == '\t'; }

}  // namespace

int mb_lead_len(const char* p) { return plat::is_sjis_lead(static_cast<unsigned char>(p[0])) && p[1] != 0 ? 2 : 0; }

int is_ident_char(const char* p, int digits_ok) {
  if (mb_lead_len(p)) return 2;
  const auto c = static_cast<unsigned char>(*p);
  if (c >= 0x80 || std::isalpha(c) || c == '_') return 1;
  return digits_ok && std::isdigit(c) ? 1 : 0;
}

void str_trim_right(char* s) {
  size_t n = std::strlen(s);
  while (n > 0 && is_white(s[n - 1])) --n;
  s[n] = 0;
}

const char* str_skip_blanks(const char* s) {
  while (*s && is_white(*s)) ++s;
  return s;
}

const char* str_get_token(const char* src, char* out, char delim) {
  // The caller provides room for the token, as no size is checked.
  if (is_white(delim)) {
    while (*src && !is_white(*src)) *out++ = *src++;
  } else {
    while (*src && *src != delim) {
      const int n = mb_lead_len(src) ? 2 : 1;
      for (int i = 0; i < n; ++i) *out++ = *src++;
    }
  }
  *out = 0;
  return src;
}

// Writing never overtakes reading, so one buffer is enough: "a , b" squeezed around the comma
// becomes "a,b".
void str_squeeze_around(char* s, char c) {
  char* w = s;
  for (const char* r = s; *r;) {
    if (mb_lead_len(r)) {
      *w++ = *r++;
      *w++ = *r++;
      continue;
    }
    if (*r == c) {
      while (w > s && is_blank_or_tab(w[-1])) --w;
      *w++ = *r++;
      while (is_blank_or_tab(*r)) ++r;
      continue;
    }
    *w++ = *r++;
  }
  *w = 0;
}

const char* str_find_char(const char* s, char c) {
  while (*s && *s != c) s += mb_lead_len(s) ? 2 : 1;
  return s;
}
