#include "common/float/float_bits.h"

#include <algorithm>

// Every step here is exact integer arithmetic: a value is the ratio of two
// integers times a power of two, and rounding looks at the true remainder,
// so the bytes are the correctly rounded ones on any host.

namespace flt::bits {

void trim(Big& a) {
  while (!a.empty() && a.back() == 0) a.pop_back();
}

int bit_length(const Big& a) {
  if (a.empty()) return 0;
  uint32_t top = a.back();
  int bits = 0;
  while (top != 0) {
    ++bits;
    top >>= 1;
  }
  return static_cast<int>((a.size() - 1) * 32) + bits;
}

bool bit_at(const Big& a, int64_t bit) {
  if (bit < 0) return false;
  const size_t limb = static_cast<size_t>(bit / 32);
  return limb < a.size() && ((a[limb] >> (bit % 32)) & 1) != 0;
}

bool any_below(const Big& a, int64_t bit) {
  if (bit <= 0) return false;
  const size_t whole = static_cast<size_t>(std::min<int64_t>(bit / 32, static_cast<int64_t>(a.size())));
  for (size_t i = 0; i < whole; ++i)
    if (a[i] != 0) return true;
  if (whole < a.size() && bit % 32 != 0) return (a[whole] & ((1u << (bit % 32)) - 1)) != 0;
  return false;
}

void mul_small(Big& a, uint32_t m, uint32_t add) {
  uint64_t carry = add;
  for (uint32_t& limb : a) {
    const uint64_t v = static_cast<uint64_t>(limb) * m + carry;
    limb = static_cast<uint32_t>(v);
    carry = v >> 32;
  }
  if (carry != 0) a.push_back(static_cast<uint32_t>(carry));
  trim(a);
}

Big mul(const Big& a, const Big& b) {
  if (a.empty() || b.empty()) return {};
  Big r(a.size() + b.size(), 0);
  for (size_t i = 0; i < a.size(); ++i) {
    uint64_t carry = 0;
    for (size_t j = 0; j < b.size(); ++j) {
      const uint64_t v = static_cast<uint64_t>(a[i]) * b[j] + r[i + j] + carry;
      r[i + j] = static_cast<uint32_t>(v);
      carry = v >> 32;
    }
    r[i + b.size()] = static_cast<uint32_t>(carry);
  }
  trim(r);
  return r;
}

Big shift_left(const Big& a, int64_t bits) {
  if (a.empty()) return {};
  const size_t limbs = static_cast<size_t>(bits / 32);
  const int rest = static_cast<int>(bits % 32);
  Big r(limbs, 0);
  r.reserve(limbs + a.size() + 1);
  uint32_t carry = 0;
  for (uint32_t limb : a) {
    r.push_back(rest == 0 ? limb : (limb << rest) | carry);
    carry = rest == 0 ? 0 : limb >> (32 - rest);
  }
  if (carry != 0) r.push_back(carry);
  return r;
}

Big shift_right(const Big& a, int64_t bits) {
  const size_t limbs = static_cast<size_t>(bits / 32);
  if (limbs >= a.size()) return {};
  const int rest = static_cast<int>(bits % 32);
  Big r(a.begin() + static_cast<std::ptrdiff_t>(limbs), a.end());
  if (rest != 0) {
    for (size_t i = 0; i < r.size(); ++i)
      r[i] = (r[i] >> rest) | (i + 1 < r.size() ? r[i + 1] << (32 - rest) : 0);
  }
  trim(r);
  return r;
}

// Long division on 32-bit digits with a two-digit estimate of each
// quotient digit, corrected at most twice.
Big divide(const Big& n, const Big& d, bool& inexact) {
  if (n.size() < d.size()) {
    inexact = !n.empty();
    return {};
  }
  if (d.size() == 1) {
    Big q(n.size(), 0);
    uint64_t rem = 0;
    for (size_t i = n.size(); i-- > 0;) {
      const uint64_t cur = (rem << 32) | n[i];
      q[i] = static_cast<uint32_t>(cur / d[0]);
      rem = cur % d[0];
    }
    inexact = rem != 0;
    trim(q);
    return q;
  }
  // Normalise so that the divisor's top digit has its high bit set.
  int shift = 0;
  while (((d.back() << shift) & 0x80000000u) == 0) ++shift;
  const Big v = shift_left(d, shift);
  Big u = shift_left(n, shift);
  if (u.size() == n.size()) u.push_back(0);
  const size_t vn = v.size();
  const size_t m = u.size() - vn;
  Big q(m, 0);
  const uint64_t base = uint64_t{1} << 32;
  for (size_t j = m; j-- > 0;) {
    const uint64_t top = (static_cast<uint64_t>(u[j + vn]) << 32) | u[j + vn - 1];
    uint64_t qhat = top / v[vn - 1];
    uint64_t rhat = top % v[vn - 1];
    while (qhat >= base || qhat * v[vn - 2] > ((rhat << 32) | u[j + vn - 2])) {
      --qhat;
      rhat += v[vn - 1];
      if (rhat >= base) break;
    }
    // u[j .. j+vn] -= qhat * v
    int64_t borrow = 0;
    uint64_t carry = 0;
    for (size_t i = 0; i < vn; ++i) {
      const uint64_t p = qhat * v[i] + carry;
      carry = p >> 32;
      const int64_t t = static_cast<int64_t>(u[i + j]) - static_cast<int64_t>(p & 0xFFFFFFFFu) + borrow;
      u[i + j] = static_cast<uint32_t>(t);
      borrow = t >> 32;
    }
    const int64_t t = static_cast<int64_t>(u[j + vn]) - static_cast<int64_t>(carry) + borrow;
    u[j + vn] = static_cast<uint32_t>(t);
    if (t < 0) {
      // The estimate was one too large: add the divisor back.
      --qhat;
      uint64_t c = 0;
      for (size_t i = 0; i < vn; ++i) {
        const uint64_t s = static_cast<uint64_t>(u[i + j]) + v[i] + c;
        u[i + j] = static_cast<uint32_t>(s);
        c = s >> 32;
      }
      u[j + vn] = static_cast<uint32_t>(u[j + vn] + c);
    }
    q[j] = static_cast<uint32_t>(qhat);
  }
  trim(u);
  inexact = !u.empty();
  trim(q);
  return q;
}

// From a table of 5^(2^k) built once.
Big pow5(int n) {
  static const std::vector<Big> squares = [] {
    std::vector<Big> t;
    t.push_back(Big{5});
    for (int k = 1; k < 13; ++k) t.push_back(mul(t.back(), t.back()));
    return t;
  }();
  Big r{1};
  for (int k = 0; n != 0; ++k, n >>= 1)
    if ((n & 1) != 0) r = (r.size() == 1 && r[0] == 1) ? squares[static_cast<size_t>(k)] : mul(r, squares[static_cast<size_t>(k)]);
  return r;
}

Big from_u64(uint64_t v) {
  Big r{static_cast<uint32_t>(v), static_cast<uint32_t>(v >> 32)};
  trim(r);
  return r;
}

uint64_t low64(const Big& a) {
  uint64_t v = 0;
  if (!a.empty()) v = a[0];
  if (a.size() > 1) v |= static_cast<uint64_t>(a[1]) << 32;
  return v;
}

int compare(const Big& a, const Big& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

const Format& format_of(int size) { return size == 4 ? kSingle : size == 8 ? kDouble : kExtended; }

void put_le(uint8_t* out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint64_t get_le(const uint8_t* in, int bytes) {
  uint64_t v = 0;
  for (int i = bytes; i-- > 0;) v = v << 8 | in[i];
  return v;
}

namespace {

// Drops the `drop` low bits of q with round to nearest, ties to even;
// `sticky` stands for further nonzero bits below q.
Big round_off(const Big& q, int64_t drop, bool sticky) {
  if (drop <= 0) return q;
  Big r = shift_right(q, drop);
  const bool half = bit_at(q, drop - 1);
  const bool rest = sticky || any_below(q, drop - 1);
  if (half && (rest || bit_at(r, 0))) {
    if (r.empty()) r.push_back(0);
    mul_small(r, 1, 1);
  }
  return r;
}

uint32_t all_ones(const Format& f) { return static_cast<uint32_t>(2 * f.bias + 1); }

// Writes a value in the layout of `f`: `biased` is the exponent field,
// `significand` the significant bits with the leading one where the
// format keeps it (single and double: the implicit bit 2^(bits-1) is
// added into the exponent field, so a denormal that rounded up to it
// becomes the smallest normal by itself).
void pack(const Format& f, bool negative, uint32_t biased, uint64_t significand, uint8_t* out) {
  if (f.size == 12) {
    put_le(out, significand, 8);
    out[8] = 0;
    out[9] = 0;
    put_le(out + 10, (negative ? 0x8000u : 0) | (biased & 0x7FFFu), 2);
    return;
  }
  const int fraction_bits = f.bits - 1;
  const uint64_t word = (static_cast<uint64_t>(negative) << (f.size * 8 - 1)) +
                        (static_cast<uint64_t>(biased) << fraction_bits) + significand -
                        (biased != 0 ? uint64_t{1} << fraction_bits : 0);
  put_le(out, word, f.size);
}

}  // namespace

void pack_zero(const Format& f, bool negative, uint8_t* out) { pack(f, negative, 0, 0, out); }

void pack_infinity(const Format& f, bool negative, uint8_t* out) {
  if (f.size == 12)
    pack(f, negative, all_ones(f), 0, out);
  else
    pack(f, negative, all_ones(f), uint64_t{1} << (f.bits - 1), out);
}

void pack_nan(const Format& f, bool negative, uint64_t fraction, uint8_t* out) {
  if (f.size == 12) {
    // Below the explicit integer bit, which infinity keeps clear too.
    uint64_t significand = fraction >> 1;
    if (significand == 0) significand = uint64_t{1} << 62;
    pack(f, negative, all_ones(f), significand, out);
    return;
  }
  const int fraction_bits = f.bits - 1;
  uint64_t kept = fraction >> (64 - fraction_bits);
  if (kept == 0) kept = uint64_t{1} << (fraction_bits - 1);
  pack(f, negative, all_ones(f), (uint64_t{1} << fraction_bits) | kept, out);
}

Encoded encode(const Format& f, bool negative, const Big& value, int64_t lsb, bool sticky, uint8_t* out) {
  if (value.empty()) {
    pack_zero(f, negative, out);
    return {Range::kUnderflow, sticky};
  }
  // Two bits beyond the format's, so that rounding sees a round bit.
  Big q = value;
  if (const int short_by = f.bits + 2 - bit_length(q); short_by > 0) {
    q = shift_left(q, short_by);
    lsb -= short_by;
  }
  const int64_t length = bit_length(q);
  const int64_t exponent = lsb + length - 1;  // of the exact value

  Big rounded = round_off(q, length - f.bits, sticky);
  bool inexact = sticky || any_below(q, length - f.bits);
  int64_t rounded_exponent = exponent;
  if (bit_length(rounded) > f.bits) {
    rounded = shift_right(rounded, 1);
    ++rounded_exponent;
  }
  if (rounded_exponent > f.emax) {
    pack_infinity(f, negative, out);
    return {Range::kOverflow, true};
  }
  if (rounded_exponent < f.emin) {
    // Round the exact value again, at the weight of the smallest
    // exponent's last bit, so that no double rounding takes place.
    const int64_t drop = (f.emin - (f.bits - 1)) - lsb;
    const Big denormal = round_off(q, drop, sticky);
    inexact = sticky || any_below(q, drop);
    pack(f, negative, 0, low64(denormal), out);
    return {Range::kUnderflow, inexact};
  }
  pack(f, negative, static_cast<uint32_t>(rounded_exponent + f.bias), low64(rounded), out);
  return {Range::kNormal, inexact};
}

Unpacked unpack(const Format& f, const uint8_t* in) {
  Unpacked u;
  if (f.size == 12) {
    const uint64_t significand = get_le(in, 8);
    const auto sign_exponent = static_cast<uint32_t>(get_le(in + 10, 2));
    u.negative = (sign_exponent & 0x8000) != 0;
    const uint32_t field = sign_exponent & 0x7FFF;
    if (field == all_ones(f)) {
      u.nan_fraction = significand << 1;
      u.kind = u.nan_fraction ? Kind::kNan : Kind::kInfinity;
      return u;
    }
    if (significand == 0) return u;
    // The integer bit is explicit: no denormal exponent of its own.
    u.kind = Kind::kFinite;
    u.significand = significand;
    u.exponent = static_cast<int64_t>(field) - f.bias - 63;
    return u;
  }
  const int fraction_bits = f.bits - 1;
  const uint64_t word = get_le(in, f.size);
  const int field_bits = f.size * 8 - 1 - fraction_bits;
  u.negative = ((word >> (f.size * 8 - 1)) & 1) != 0;
  const auto field = static_cast<uint32_t>((word >> fraction_bits) & ((uint64_t{1} << field_bits) - 1));
  const uint64_t fraction = word & ((uint64_t{1} << fraction_bits) - 1);
  if (field == all_ones(f)) {
    u.nan_fraction = fraction << (64 - fraction_bits);
    u.kind = fraction ? Kind::kNan : Kind::kInfinity;
    return u;
  }
  if (field == 0 && fraction == 0) return u;
  u.kind = Kind::kFinite;
  u.significand = field ? fraction | (uint64_t{1} << fraction_bits) : fraction;
  u.exponent = static_cast<int64_t>(field ? field : 1) - f.bias - fraction_bits;
  return u;
}

}  // namespace flt::bits
