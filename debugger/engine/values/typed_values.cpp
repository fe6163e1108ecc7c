#include "debugger/engine/values/typed_values.h"

#include <cctype>
#include <cstring>
#include <string>

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/addresses.h"
#include "debugger/engine/debug_info/model.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/text/byte_order.h"
#include "debugger/engine/services/string_tokens.h"
#include "debugger/engine/target/target_queries.h"
#include "debugger/engine/text/numbers.h"
#include "debugger/engine/text/strings.h"
#include "debugger/engine/values/float_bridge.h"

namespace {

inline constexpr uint32_t kCodePointerReg = 6, kDataPointerReg = 0xFFFF;
inline constexpr int kWideIntegerLevel = 40;

uint64_t read_unsigned(const uint8_t* b, int n) {
  uint64_t v = 0;
  const bool big = tgt_big_endian() != 0;
  for (int i = 0; i < n; ++i) v |= uint64_t{b[big ? n - 1 - i : i]} << (8 * i);
  return v;
}

int read_bytes(const deb_addr* a, int n, uint8_t* out) {
  deb_addr at = *a;
  at.is_bit_address = 0;
  at.bit_offset = 0;
  if (mem_read(&at, 1, static_cast<uint16_t>(n), out) != n) return -1;
  return 0;
}

int fp_code(int r) {
  switch (r) {
    case kFpOk: return 0;
    case kFpUnderflow:
    case 3: return static_cast<int>(kNoticeUnderflow);
    case kFpOverflow: return static_cast<int>(kNoticeOverflow);
    default: return static_cast<int>(kErrFloatForm);
  }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A floating constant: digits "." digits, a precision letter that may
// begin an exponent. 1 when taken; 0 when the text is not one.
int float_constant(const char* p, bool minus, ConstantValue* out, const char** end) {
  std::string mantissa = minus ? "-" : "";
  const char* q = p;
  while (is_digit(*q)) mantissa += *q++;
  if (*q != '.') return 0;
  mantissa += *q++;
  while (is_digit(*q)) mantissa += *q++;
  int size = 8;
  bool letter = false;
  std::string exponent;
  if (*q == 'D' || *q == 'd' || *q == 'S' || *q == 's') {
    size = (*q == 'S' || *q == 's') ? 4 : 8;
    letter = true;
    ++q;
    if ((*q == '+' || *q == '-') && is_digit(q[1])) exponent += *q++;
    while (is_digit(*q)) exponent += *q++;
  }
  const size_t body = mantissa.size() - (minus ? 1 : 0) + (letter ? 1 : 0);
  if (body < (letter ? 3u : 2u)) return 0;
  out->value = typed_value{};
  out->value.kind = kValueFloat;
  out->value.size = static_cast<uint32_t>(size);
  out->value.is_signed = 1;
  out->no_suffix = letter ? 0 : 1;
  out->took_minus = minus;
  const int r = fp_code(fp_bytes_from_text(mantissa, exponent, size, out->value.bytes));
  if (r) err_push(static_cast<uint32_t>(r));
  *end = q;
  return 1;
}

}  // namespace

typed_value int_value(uint64_t v, uint32_t size, bool is_signed) {
  typed_value t{};
  t.kind = kValueInteger;
  t.size = size;
  t.is_signed = is_signed ? 1 : 0;
  t.value = i64_make(static_cast<int32_t>(v >> 32), static_cast<uint32_t>(v));
  return t;
}

int64_t value_as_int64(const typed_value& v) {
  return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(v.value.high)) << 32) | v.value.low);
}

int precision_bytes(int code) { return code == 1 ? 8 : code == 2 ? 12 : 4; }

int value_convert(typed_value* v, int code) {
  const int to = precision_bytes(code);
  const int r = fp_convert_size(v->bytes, static_cast<int>(v->size), to);
  v->size = static_cast<uint32_t>(to);
  return fp_code(r);
}

int float_from_text(int code, const char* mantissa, const char* exponent, typed_value* out) {
  *out = typed_value{};
  out->kind = kValueFloat;
  out->size = static_cast<uint32_t>(precision_bytes(code));
  out->is_signed = 1;
  return fp_code(fp_bytes_from_text(mantissa, exponent ? exponent : "", static_cast<int>(out->size), out->bytes));
}

int float_to_text(const typed_value* v, char* buffer, size_t size) {
  return fp_value_text(v->bytes, static_cast<int>(v->size), buffer, size) == 0 ? 0 : static_cast<int>(kErrFloatForm);
}

int constant_at(const char* text, bool minus, ConstantValue* out, const char** end) {
  *out = ConstantValue{};
  const char* p = text;
  if ((p[0] == 'F' || p[0] == 'f') && p[1] == '\'') return float_constant(p + 2, minus, out, end);
  if (p[0] == '.' && is_digit(p[1])) return float_constant(p, minus, out, end);
  if (*p == '"') return err_push(kErrOperator);
  if (*p == '\'') {
    // One character (a double quote stands for itself here); a
    // double-byte character is two.
    char c[2] = {};
    const char* q = nullptr;
    if (p[1] == '"') {
      c[0] = '"';
      q = p + 2;
    } else if (p[1] != '\'' && !(p[1] != '\\' && mb_lead_len(p + 1) == 2)) {
      q = tok_get_string(p + 1, c);
    }
    if (!q || *q != '\'') return err_push(kErrQuote);
    out->value = int_value(static_cast<unsigned char>(c[0]), 1, false);
    *end = q + 1;
    return 1;
  }
  if (is_digit(*p)) {
    const char* q = p;
    while (is_digit(*q)) ++q;
    if (*q == '.' && is_digit(q[1]))
      if (int r = float_constant(p, minus, out, end); r) return r;
  }
  if ((p[0] == 'H' || p[0] == 'h') && p[1] == '\'') {
    // The raw bits of a single or double value.
    const char* q = p + 2;
    uint64_t bits = 0;
    int digits = 0;
    while (std::isxdigit(static_cast<unsigned char>(*q))) {
      bits = bits << 4 | static_cast<uint64_t>(digit_value(*q++));
      ++digits;
    }
    if (digits && q[0] == '.' && (q[1] == 'S' || q[1] == 's' || q[1] == 'D' || q[1] == 'd') &&
        !std::isalnum(static_cast<unsigned char>(q[2]))) {
      const int size = (q[1] == 'S' || q[1] == 's') ? 4 : 8;
      out->value = typed_value{};
      out->value.kind = kValueFloat;
      out->value.size = static_cast<uint32_t>(size);
      out->value.is_signed = 1;
      const bool big = tgt_big_endian() != 0;
      for (int i = 0; i < size; ++i)
        out->value.bytes[big ? size - 1 - i : i] = static_cast<uint8_t>(bits >> (8 * i));
      *end = q + 2;
      return 1;
    }
  }
  if (*p == '-') return 0;
  i64_value v{};
  const char* q = num_scan_cur(p, &v);
  if (!q || q == p) return 0;
  const bool wide = ArchInfoGetCpuLevel() / 8 >= kWideIntegerLevel / 8;
  out->value = typed_value{};
  out->value.kind = kValueInteger;
  out->value.size = wide ? 8 : 4;
  out->value.is_signed = 1;
  out->value.value = v;
  out->value.value.status = 0;
  *end = q;
  return 1;
}

const dbg_deriv_step* step_at(const SymbolInfo* d, int index) {
  if (index < 0) return nullptr;
  const dbg_deriv_step* s = d->derivations;
  for (int i = 0; s && i < index; ++i) s = s->next;
  return s;
}

int pointer_step_size(const dbg_deriv_step* step) {
  if (step && (step->bits & kQualFar)) return 4;
  if (step && (step->bits & kQualNear)) return 2;
  return dbg_info_flags() == 2 ? 2 : 4;
}

bool pointer_step_to_code(const dbg_deriv_step* step) {
  return step && step->next && (step->next->bits & kStepKindMask) == kStepFunction;
}

int value_near_pointer_address(bool code_pointer, uint32_t* address) {
  *address &= 0xFFFF;
  return addr_bank_from_reg(code_pointer ? kCodePointerReg : kDataPointerReg, address);
}

int value_read_pointer(const deb_addr* address, int size, bool code_pointer, typed_value* out) {
  *out = int_value(0, 4, false);
  if (size != 1 && size != 2 && size != 4 && size != 8) return err_push(kErrOperand);
  uint8_t b[8] = {};
  if (read_bytes(address, size, b)) return -1;
  uint64_t v = read_unsigned(b, size);
  if (size == 2) {
    uint32_t a = static_cast<uint32_t>(v);
    if (int r = value_near_pointer_address(code_pointer, &a); r) return r;
    v = a;
  }
  out->value = i64_make(static_cast<int32_t>(v >> 32), static_cast<uint32_t>(v));
  return 0;
}

int value_read_register_pointer(uint32_t reg, int size, bool code_pointer, typed_value* out) {
  *out = int_value(0, 4, false);
  uint32_t v = 0;
  if (reg_read(reg, &v)) return -1;
  if (size == 2) {
    if (int r = value_near_pointer_address(code_pointer, &v); r) return r;
  }
  out->value = i64_from_uint(v);
  return 0;
}

int value_read_object(const deb_addr* address, int step, const SymbolInfo* d, typed_value* out, bool address_only) {
  const dbg_deriv_step* at = step_at(d, step);
  const uint8_t step_kind = at ? at->bits & kStepKindMask : 0xFF;
  const bool from_register = d->storage == kStorageRegister && step <= 0 && d->reg != kNoRegister &&
                             (d->kind == kSymVariable || d->kind == kSymMember || d->kind == kSymAlias ||
                              d->kind == kSymBit);
  if (at && (step_kind == kStepPointer || step_kind == kStepMemberPointer)) {
    const bool code = pointer_step_to_code(at);
    if (from_register) return value_read_register_pointer(d->reg, pointer_step_size(at), code, out);
    return value_read_pointer(address, pointer_step_size(at), code, out);
  }
  if (at && step_kind == kStepArray) {
    *out = int_value(address->address, 4, false);
    return 0;
  }
  if (!(d->kind == kSymVariable || d->kind == kSymMember || d->kind == kSymAlias || d->kind == kSymBit ||
        d->kind == kSymLabel || d->kind == kSymFunction || d->kind == kSymConstant))
    return err_push(kErrOperand);
  const uint16_t base = d->base_type & 0x7FFF;
  const int size = d->size;
  auto read_integer = [&](int n, bool is_signed) -> int {
    *out = int_value(0, static_cast<uint32_t>(n), is_signed);
    if (n != 1 && n != 2 && n != 4 && n != 8) return 0;
    uint8_t b[8] = {};
    uint64_t v = 0;
    if (from_register) {
      uint32_t r = 0;
      if (reg_read(d->reg, &r)) return -1;
      v = r;
    } else {
      if (read_bytes(address, n, b)) return -1;
      v = read_unsigned(b, n);
    }
    if (n < 8) {
      const uint64_t mask = (uint64_t{1} << (8 * n)) - 1;
      v &= mask;
      if (is_signed && (v >> (8 * n - 1)) & 1) v |= ~mask;
    }
    *out = int_value(v, static_cast<uint32_t>(n), is_signed);
    return 0;
  };
  auto read_bits = [&](int n, int position, int width, bool lsb_flag) -> int {
    uint8_t b[8] = {};
    uint64_t v = 0;
    if (from_register) {
      uint32_t r = 0;
      if (reg_read(d->reg, &r)) return -1;
      v = r;
    } else {
      if (n < 1 || n > 8 || read_bytes(address, n, b)) return n < 1 || n > 8 ? err_push(kErrOperand) : -1;
      v = read_unsigned(b, n);
    }
    const int shift = lsb_flag ? n * 8 - position - width : position;
    v = shift > 0 && shift < 64 ? v >> shift : shift == 0 ? v : 0;
    if (width < 64) v &= (uint64_t{1} << width) - 1;
    uint32_t bytes = static_cast<uint32_t>((width + 7) / 8);
    if (bytes == 3) bytes = 4;
    if (bytes > 4) bytes = 8;
    *out = int_value(v, bytes, false);
    return 0;
  };
  switch (base) {
    case kBaseChar:
    case kBaseInteger:
    case kBaseEnum: return read_integer(size, d->unsigned_flag != 1);
    case kBaseFloat: {
      *out = typed_value{};
      out->kind = kValueFloat;
      out->size = static_cast<uint32_t>(size);
      out->is_signed = 1;
      if (size != 4 && size != 8 && size != 12) return 0;
      if (from_register) {
        uint32_t r = 0;
        if (reg_read(d->reg, &r)) return -1;
        // The register's word as the target would store it.
        tgt_put32(r, out->bytes);
        return 0;
      }
      return read_bytes(address, size, out->bytes);
    }
    case kBaseBit: {
      const int r = read_bits(1, d->bit_position, 1, tgt_bit_lsb_first() != 0);
      return r;
    }
    case kBaseBitField: return read_bits(size, d->bit_position, d->bit_width, tgt_bitfield_lsb_first() != 0);
    case kBaseStruct:
    case kBaseUnion:
    case kBaseClass:
      if (address_only) return 0;
      return err_push(kErrNoMember);
    default:
      return read_integer((d->base_type & kBaseHasFunction) ? 4 : 1, false);
  }
}
