#include "debugger/engine/text/value_text.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/i64/text.h"
#include "debugger/engine/addresses.h"
#include "debugger/engine/services/float_text.h"
#include "debugger/engine/target/target_queries.h"
#include "debugger/engine/text/numbers.h"

namespace {

int width_of(const typed_value& v) {
  int width;
  if (((v.size >> 8) & 0xFF) == 0xFF) width = static_cast<int>(v.size & 0xFF);
  else if (v.kind == kValueBit) width = 1;
  else width = static_cast<int>(v.size * 8);
  return width < 1 || width > 64 ? 64 : width;
}

i64_value masked(i64_value v, int width) {
  if (width >= 64) return v;
  if (width > 32) {
    v.high = static_cast<int32_t>(static_cast<uint32_t>(v.high) & ((uint32_t{1} << (width - 32)) - 1));
    return v;
  }
  v.high = 0;
  if (width < 32) v.low &= (uint32_t{1} << width) - 1;
  return v;
}

std::string library_text(i64_value v, unsigned flags) {
  char buf[kI64TextSize];
  i64_to_text(buf, v, flags);
  return buf;
}

std::string integer_text(const typed_value& tv, int radix, bool with_prefix) {
  const int width = width_of(tv);
  i64_value v = tv.value;
  if (tv.kind == kValueBit) v = i64_make(0, v.low & 1);
  v = masked(v, width);
  const int bytes = (width + 7) / 8;
  std::string digits;
  char buf[72];
  switch (radix) {
    case 2:
      if (width <= 32) {
        for (int i = width - 1; i >= 0; --i) digits += (v.low >> i) & 1 ? '1' : '0';
      } else {
        digits = library_text(v, kI64TextBinary);
      }
      return (with_prefix ? "B'" : "") + digits;
    case 8:
      if (bytes <= 4) {
        // (bytes x 8 + 2) / 3 digits: 3, 6, 8 or 11.
        static constexpr const char* kOctal[] = {"%03lo", "%06lo", "%08lo", "%011lo"};
        std::snprintf(buf, sizeof buf, kOctal[bytes - 1], static_cast<unsigned long>(v.low));
        digits = buf;
      } else {
        digits = library_text(v, kI64TextOctal);
      }
      return (with_prefix ? "Q'" : "") + digits;
    case 10: {
      if (width <= 32) {
        uint32_t magnitude = v.low;
        const bool negative = tv.is_signed && ((v.low >> (width - 1)) & 1);
        if (negative) magnitude = width == 32 ? 0u - v.low : (uint32_t{1} << width) - v.low;
        std::snprintf(buf, sizeof buf, "%s%lu", negative ? "-" : "", static_cast<unsigned long>(magnitude));
        digits = buf;
      } else {
        if (tv.is_signed && width < 64 && ((static_cast<uint32_t>(v.high) >> (width - 33)) & 1))
          v.high = static_cast<int32_t>(static_cast<uint32_t>(v.high) | ~((uint32_t{1} << (width - 32)) - 1));
        digits = library_text(v, tv.is_signed ? kI64TextSigned : 0);
      }
      if (!with_prefix) return digits;
      return digits[0] == '-' ? "-D'" + digits.substr(1) : "D'" + digits;
    }
    case 16:
      if (bytes <= 4) {
        static constexpr const char* kHex[] = {"%02lX", "%04lX", "%06lX", "%08lX"};
        std::snprintf(buf, sizeof buf, kHex[bytes - 1], static_cast<unsigned long>(v.low));
        digits = buf;
      } else {
        digits = library_text(v, kI64TextHex | kI64TextUpper | kI64TextZeroFill);
      }
      return (with_prefix ? "H'" : "") + digits;
  }
  return {};
}

const char* size_suffix(uint32_t size) {
  switch (size) {
    case 4: return ".S";
    case 8: return ".D";
    case 12: return ".X";
  }
  return "";
}

std::string float_text(const typed_value& tv, int radix, bool with_prefix) {
  const uint32_t n = tv.size > sizeof tv.bytes ? sizeof tv.bytes : tv.size;
  // Most significant first: the stored order on a big-endian target.
  const bool big = tgt_big_endian() != 0;
  uint8_t ms[16];
  for (uint32_t i = 0; i < n; ++i) ms[i] = tv.bytes[big ? i : n - 1 - i];
  char buf[32];
  std::string s;
  if (radix == 10) {
    if (fp_to_text(tv.bytes, n, buf, sizeof buf) == 0) return buf;
    radix = 16;
  }
  switch (radix) {
    case 2:
      if (with_prefix) s = "B'";
      for (uint32_t i = 0; i < n; ++i)
        for (int b = 7; b >= 0; --b) s += (ms[i] >> b) & 1 ? '1' : '0';
      break;
    case 8: {
      if (with_prefix) s = "Q'";
      // Groups of three bytes counted from the least significant end.
      uint32_t i = 0;
      for (uint32_t group = n % 3 ? n % 3 : 3; i < n; group = 3) {
        uint32_t v = 0;
        for (uint32_t k = 0; k < group; ++k) v = v << 8 | ms[i + k];
        static constexpr const char* kGroup[] = {"%03o", "%06o", "%08o"};
        std::snprintf(buf, sizeof buf, kGroup[group - 1], v);
        s += buf;
        i += group;
      }
      break;
    }
    case 16:
      if (with_prefix) s = "H'";
      for (uint32_t i = 0; i < n; ++i) {
        std::snprintf(buf, sizeof buf, "%02X", ms[i]);
        s += buf;
      }
      break;
  }
  return s + size_suffix(tv.size);
}

}  // namespace

char* val_to_text(char* out, const typed_value* value, int radix, int with_prefix) {
  if (!out || !value) return nullptr;
  if (radix == 0) radix = radix_get();
  if (radix != 2 && radix != 8 && radix != 10 && radix != 16) return nullptr;
  std::string s;
  if (value->kind == kValueInteger || value->kind == kValueBit) s = integer_text(*value, radix, with_prefix != 0);
  else if (value->kind == kValueFloat) s = float_text(*value, radix, with_prefix != 0);
  else return nullptr;
  std::memcpy(out, s.c_str(), s.size() + 1);
  return out;
}

char* addr_value_to_text(char* out, const deb_addr* addr, int radix, int with_prefix) {
  typed_value v{};
  v.kind = kValueInteger;
  v.size = 3;
  v.value = i64_from_uint(addr->address & 0xFFFFFF);
  return val_to_text(out, &v, radix, with_prefix);
}

char* addr_hex_text(const deb_addr* addr, char* out) { return addr_to_hex(addr, out); }
char* addr_to_hex_text(const deb_addr* addr, char* out, int flag) { return addr_to_text(addr, out, flag); }
