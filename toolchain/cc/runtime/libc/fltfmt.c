#include "format.h"

/* The decimal digits of a double come from its exact binary value, held
   as a fixed-point number in 16-bit words: the words below `nfw` are the
   fraction, the ones above the integer part. Integer digits are made by
   division, fraction digits by multiplying by ten, so every digit is
   exact and the rounding is to nearest, ties to even, on the exact
   value. No floating arithmetic is needed. */

#define BIG_WORDS 72
#define MAX_DIGITS 400

static unsigned int big[BIG_WORDS];
/* The integer part's digits, as text, which the rounded significant
   digits overwrite as they are read: digit k is written only once it
   has been taken. */
static char dig[MAX_DIGITS + 2];

static int nfw, lo, nint, ipos, pushed;

static int next_digit(void) {
  int i;
  unsigned long carry;
  if (pushed >= 0) {
    i = pushed;
    pushed = -1;
    return i;
  }
  if (ipos < nint) return dig[ipos++] - '0';
  if (lo >= nfw) return 0;
  carry = 0;
  for (i = lo; i < nfw; ++i) {
    unsigned long t = (unsigned long)big[i] * 10u + carry;
    big[i] = (unsigned int)t;
    carry = t >> 16;
  }
  while (lo < nfw && big[lo] == 0) ++lo;
  return (int)carry;
}

static int rest_nonzero(void) {
  int i;
  if (pushed > 0) return 1;
  for (i = ipos; i < nint; ++i)
    if (dig[i] != '0') return 1;
  return lo < nfw;
}

/* Loads the value; answers 0 for zero. */
static int load(const unsigned char *b) {
  unsigned int m[4];
  int e = ((b[7] & 0x7f) << 4) | (b[6] >> 4);
  int shift, ws, bs, i, top;
  m[0] = b[0] | ((unsigned int)b[1] << 8);
  m[1] = b[2] | ((unsigned int)b[3] << 8);
  m[2] = b[4] | ((unsigned int)b[5] << 8);
  m[3] = b[6] & 0x0f;
  if (e == 0) {
    e = -1074;
  } else {
    m[3] |= 0x10;
    e -= 1075;
  }
  if (!(m[0] | m[1] | m[2] | m[3])) return 0;
  nfw = e < 0 ? (-e + 15) / 16 : 0;
  shift = e + 16 * nfw;
  ws = shift / 16;
  bs = shift % 16;
  for (i = 0; i < BIG_WORDS; ++i) big[i] = 0;
  for (i = 0; i < 4; ++i) {
    unsigned long v = (unsigned long)m[i] << bs;
    big[ws + i] |= (unsigned int)v;
    big[ws + i + 1] |= (unsigned int)(v >> 16);
  }
  /* The integer part's digits, four at a time, from the right. */
  top = BIG_WORDS - 1;
  while (top >= nfw && big[top] == 0) --top;
  nint = 0;
  i = MAX_DIGITS;
  while (top >= nfw) {
    unsigned long r = 0;
    unsigned int q4;
    int k, j;
    for (j = top; j >= nfw; --j) {
      unsigned long cur = (r << 16) | big[j];
      unsigned long q = cur / 10000u;
      big[j] = (unsigned int)q;
      r = cur - q * 10000u;
    }
    while (top >= nfw && big[top] == 0) --top;
    q4 = (unsigned int)r;
    for (k = 0; k < 4; ++k) {
      dig[--i] = (char)('0' + q4 % 10u);
      q4 /= 10u;
    }
  }
  while (i < MAX_DIGITS && dig[i] == '0') ++i;
  for (; i < MAX_DIGITS; ++i) dig[nint++] = dig[i];
  ipos = 0;
  lo = 0;
  while (lo < nfw && big[lo] == 0) ++lo;
  pushed = -1;
  return 1;
}

/* The decimal exponent x of the value 0.d1d2... x 10^x, d1 not 0. */
static int first_digit(void) {
  int x = 0, d;
  if (nint > 0) return nint;
  while ((d = next_digit()) == 0) --x;
  pushed = d;
  return x;
}

/* Fills dig with n significant digits, rounded; answers how many
   digits dig holds and updates *x when rounding carries. */
static int round_digits(int n, int *x) {
  int k, d, up;
  if (n < 0) return 0;
  if (n > MAX_DIGITS) n = MAX_DIGITS;
  for (k = 0; k < n; ++k) dig[k] = (char)('0' + next_digit());
  d = next_digit();
  up = d > 5 || (d == 5 && (rest_nonzero() || (n > 0 && ((dig[n - 1] - '0') & 1))));
  if (!up) return n;
  for (k = n - 1; k >= 0; --k) {
    if (dig[k] != '9') {
      ++dig[k];
      return n;
    }
    dig[k] = '0';
  }
  /* All nines, or nothing kept: the value became a power of ten. */
  dig[0] = '1';
  for (k = 1; k <= n; ++k) dig[k] = '0';
  ++*x;
  return n + 1;
}

static int digit_at(int i, int len) { return i >= 0 && i < len ? dig[i] : '0'; }

static void put_exponent(struct _Sink *sink, int e, int upper) {
  char rev[6];
  int n = 0;
  const char letter = (char)(upper ? 'E' : 'e');
  const char sign = (char)(e < 0 ? '-' : '+');
  _sink_put(sink, letter);
  _sink_put(sink, sign);
  if (e < 0) e = -e;
  do {
    rev[n++] = (char)('0' + e % 10);
    e /= 10;
  } while (e);
  if (n < 2) rev[n++] = '0';
  while (n) _sink_put(sink, rev[--n]);
}

/* The body without sign: digits of dig (len of them) with exponent x,
   `fdig` fraction digits, in the e style when `estyle`. */
static void put_body(struct _Sink *sink, int len, int x, int fdig, int estyle, int point, int upper) {
  int i;
  if (estyle) {
    const int e = len ? x - 1 : 0;
    _sink_put(sink, digit_at(0, len));
    if (point) _sink_put(sink, '.');
    for (i = 1; i <= fdig; ++i) _sink_put(sink, digit_at(i, len));
    put_exponent(sink, e, upper);
    return;
  }
  if (x <= 0) {
    _sink_put(sink, '0');
  } else {
    for (i = 0; i < x; ++i) _sink_put(sink, digit_at(i, len));
  }
  if (point) _sink_put(sink, '.');
  for (i = 0; i < fdig; ++i) _sink_put(sink, digit_at(x + i, len));
}

void _format_double(struct _Sink *sink, const struct _Spec *spec, const unsigned char *bits) {
  const int upper = spec->conv == 'E' || spec->conv == 'F' || spec->conv == 'G';
  const char lower_conv = (char)(upper ? spec->conv + ('a' - 'A') : spec->conv);
  const char *sign = (bits[7] & 0x80) ? "-" : (spec->flags & _FL_PLUS) ? "+" : (spec->flags & _FL_SPACE) ? " " : "";
  int prec = spec->prec < 0 ? 6 : spec->prec;
  int len = 0, x = 1, fdig, estyle, point, body, pad, zeros = 0;
  struct _Sink counter;
  if ((bits[7] & 0x7f) == 0x7f && (bits[6] & 0xf0) == 0xf0) {
    int nan = (bits[6] & 0x0f) || bits[5] || bits[4] || bits[3] || bits[2] || bits[1] || bits[0];
    const char *t = nan ? (upper ? "NAN" : "nan") : (upper ? "INF" : "inf");
    pad = spec->width - 3 - (*sign != 0);
    if (!(spec->flags & _FL_MINUS)) _sink_pad(sink, ' ', pad);
    if (*sign) _sink_put(sink, *sign);
    while (*t) _sink_put(sink, *t++);
    if (spec->flags & _FL_MINUS) _sink_pad(sink, ' ', pad);
    return;
  }
  if (load(bits)) {
    x = first_digit();
    if (lower_conv == 'f') len = round_digits(x + prec, &x);
    else len = round_digits(lower_conv == 'e' ? prec + 1 : (prec ? prec : 1), &x);
  }
  if (lower_conv == 'f') {
    estyle = 0;
    fdig = prec;
  } else if (lower_conv == 'e') {
    estyle = 1;
    fdig = prec;
  } else {
    int p = prec ? prec : 1;
    int e = len ? x - 1 : 0;
    if (e < p && e >= -4) {
      estyle = 0;
      fdig = p - 1 - e;
    } else {
      estyle = 1;
      fdig = p - 1;
    }
    if (!(spec->flags & _FL_HASH)) {
      /* Trailing zeros of the fraction go. */
      int first_frac = estyle ? 1 : x;
      while (fdig > 0 && digit_at(first_frac + fdig - 1, len) == '0') --fdig;
    }
  }
  point = fdig > 0 || (spec->flags & _FL_HASH);
  counter.stream = 0;
  counter.buf = 0;
  counter.room = 0;
  counter.count = 0;
  put_body(&counter, len, x, fdig, estyle, point, upper);
  body = counter.count + (*sign != 0);
  if ((spec->flags & (_FL_ZERO | _FL_MINUS)) == _FL_ZERO && spec->width > body) zeros = spec->width - body;
  pad = spec->width - body - zeros;
  if (!(spec->flags & _FL_MINUS)) _sink_pad(sink, ' ', pad);
  if (*sign) _sink_put(sink, *sign);
  _sink_pad(sink, '0', zeros);
  put_body(sink, len, x, fdig, estyle, point, upper);
  if (spec->flags & _FL_MINUS) _sink_pad(sink, ' ', pad);
}
