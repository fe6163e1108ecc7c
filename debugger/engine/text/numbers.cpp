/*
 * Reads numbers in a chosen radix and writes wide counters in decimal. The num_parse forms call
 * the num_scan forms and add the check that nothing follows the number; the _cur forms supply the
 * shared radix, which a prefix in the text overrides for that number only.
 */
#include "debugger/engine/text/numbers.h"

#include <cctype>
#include <cstring>

namespace {

RadixState g_radix;

inline constexpr int kSyntaxError = 6;

// Divides the value held as four 16-bit parts, most significant first, by
// 10 in place; the remainder.
uint32_t u64_divmod16(uint16_t parts[4]) {
  uint32_t rest = 0;
  for (int i = 0; i < 4; ++i) {
    const uint32_t v = rest << 16 | parts[i];
    parts[i] = static_cast<uint16_t>(v / 10);
    rest = v % 10;
  }
  return rest;
}

}  // namespace

RadixState& radix_state() { return g_radix; }

int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const int u = std::toupper(static_cast<unsigned char>(c));
  if (u >= 'A' && u <= 'Z') return u - 'A' + 10;
  return -1;
}

void radix_set(int radix) { g_radix.radix = radix; }
int radix_get() { return g_radix.radix; }

const char* num_scan_radix(const char* text, i64_value* out, int radix) {
  if (!text || !*text) return nullptr;
  const bool negative = *text == '-';
  const char* p = text + negative;
  i64_value v = i64_from_uint(0);
  const char* first = p;
  // A digit too large for the radix ends the number like any other character: "12G" in radix 16
  // gives 18 and stops at the G.
  for (int d; (d = digit_value(*p)) >= 0 && d < radix; ++p) v = i64_uadd_u(i64_umul_u(v, static_cast<uint32_t>(radix)), static_cast<uint32_t>(d));
  if (p == first) return nullptr;
  // Drops what the multiplications left in the status, so an overflow is not reported to the
  // caller.
  v.status = kI64Ok;
  if (negative) v = i64_neg(v);
  if (out) *out = v;
  return p;
}

const char* num_scan(const char* text, i64_value* out, int radix) {
  if (!text || !*text) return nullptr;
  const bool negative = *text == '-';
  const char* p = text + negative;
  for (const RadixPrefix& prefix : kRadixPrefixes)
    if (std::toupper(static_cast<unsigned char>(p[0])) == prefix.text[0] && p[0] &&
        std::toupper(static_cast<unsigned char>(p[1])) == prefix.text[1]) {
      p += 2;
      radix = prefix.radix;
      break;
    }
  // num_scan_radix takes a sign of its own, so without this test "-0X-5" would be negated twice
  // and read as 5.
  if (*p == '-') return nullptr;
  i64_value v{};
  const char* end = num_scan_radix(p, &v, radix);
  if (!end) return nullptr;
  if (negative) v = i64_neg(v);
  if (out) *out = v;
  return end;
}

int num_parse(const char* text, i64_value* out, int radix) {
  // The value is stored before the rest of the text is checked, so out can be changed even when
  // the result is 6.
  const char* end = num_scan(text, out, radix);
  return end && *end == 0 ? 0 : kSyntaxError;
}

int num_parse_radix(const char* text, i64_value* out, int radix) {
  const char* end = num_scan_radix(text, out, radix);
  return end && *end == 0 ? 0 : kSyntaxError;
}

int num_parse_cur(const char* text, i64_value* out) { return num_parse(text, out, radix_get()); }
const char* num_scan_cur(const char* text, i64_value* out) { return num_scan(text, out, radix_get()); }

int u64_to_dec_text(uint32_t high, uint32_t low, char* buf, size_t size) {
  uint16_t parts[4] = {static_cast<uint16_t>(high >> 16), static_cast<uint16_t>(high),
                       static_cast<uint16_t>(low >> 16), static_cast<uint16_t>(low)};
  // The largest 64-bit value has 20 digits. They are collected last digit first and turned round
  // below.
  char digits[21];
  int n = 0;
  while (parts[0] | parts[1] | parts[2] | parts[3]) digits[n++] = static_cast<char>('0' + u64_divmod16(parts));
  // The value 0 yields no digits and an empty string; a buffer without room for the terminator is
  // left untouched.
  if (n == 0 || size <= static_cast<size_t>(n)) {
    if (size > 0 && n == 0) buf[0] = 0;
    return 0;
  }
  for (int i = 0; i < n; ++i) buf[i] = digits[n - 1 - i];
  buf[n] = 0;
  return n;
}
