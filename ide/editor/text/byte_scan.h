// Scans over the text's bytes eight at a time, for the loops that would
// otherwise ask a character question of every byte: most source text is
// plain ASCII, where no character rule of code page 932 or EUC-JP applies,
// and the rules are asked only where a byte outside it stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace uxo {

namespace scan_detail {

constexpr uint64_t kOnes = 0x0101010101010101ULL;
constexpr uint64_t kHighs = 0x8080808080808080ULL;

inline uint64_t load8(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// Nonzero when a byte of w is zero.
constexpr uint64_t has_zero(uint64_t w) { return (w - kOnes) & ~w & kHighs; }

}  // namespace scan_detail

// The number of leading bytes of p[0, n) in 0x01-0x7E: the bytes that are
// characters of their own in every code the editor reads, need no
// conversion and start no double-byte character.
inline size_t PlainAsciiRun(const char* p, size_t n) {
  using namespace scan_detail;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const uint64_t w = load8(p + i);
    // A byte at 0x7F or above sets its top bit in w + 1 or in w itself.
    if (has_zero(w) | (((w + kOnes) | w) & kHighs)) break;
  }
  while (i < n) {
    const auto c = static_cast<unsigned char>(p[i]);
    if (c == 0 || c >= 0x7F) break;
    ++i;
  }
  return i;
}

// The first byte of p[0, n) equal to a or to b, or n.
inline size_t FindEitherByte(const char* p, size_t n, unsigned char a, unsigned char b) {
  if (a == b) {
    const void* hit = std::memchr(p, a, n);
    return hit ? static_cast<size_t>(static_cast<const char*>(hit) - p) : n;
  }
  using namespace scan_detail;
  const uint64_t wa = kOnes * a, wb = kOnes * b;
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const uint64_t w = load8(p + i);
    if (has_zero(w ^ wa) | has_zero(w ^ wb)) break;
  }
  for (; i < n; ++i) {
    const auto c = static_cast<unsigned char>(p[i]);
    if (c == a || c == b) return i;
  }
  return n;
}

// The first i of p[0, n - 1) where p[i] is a0 or b0 and p[i + 1] is a1 or
// b1 (n - 1 when there is none, or n for n < 2): the candidates of a word
// by its first two bytes, in either case.
inline size_t FindBytePair(const char* p, size_t n, unsigned char a0, unsigned char b0, unsigned char a1,
                           unsigned char b1) {
  if (n < 2) return n;
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i va0 = _mm_set1_epi8(static_cast<char>(a0)), vb0 = _mm_set1_epi8(static_cast<char>(b0));
  const __m128i va1 = _mm_set1_epi8(static_cast<char>(a1)), vb1 = _mm_set1_epi8(static_cast<char>(b1));
  for (; i + 17 <= n; i += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
    const __m128i hit = _mm_and_si128(_mm_or_si128(_mm_cmpeq_epi8(x, va0), _mm_cmpeq_epi8(x, vb0)),
                                      _mm_or_si128(_mm_cmpeq_epi8(y, va1), _mm_cmpeq_epi8(y, vb1)));
    if (const int mask = _mm_movemask_epi8(hit)) return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
  }
#endif
  for (; i + 1 < n; ++i) {
    const auto c = static_cast<unsigned char>(p[i]), d = static_cast<unsigned char>(p[i + 1]);
    if ((c == a0 || c == b0) && (d == a1 || d == b1)) return i;
  }
  return n - 1;
}

}  // namespace uxo
