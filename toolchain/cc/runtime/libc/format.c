/*
 * Expands a printf format into a sink, which is either a stream or a bounded buffer. _format walks
 * the text once, parses each conversion into a _Spec, takes its argument from ap and hands both to
 * put_integer, put_text or _format_double. Output goes out byte by byte through _sink_put, which
 * keeps the count that _format returns and that %n stores. Integer digits are made in reverse in a
 * small local buffer and written from its end.
 */
#include "format.h"

/* A stream takes precedence over the buffer. The last byte of room is held back for a terminator,
   which is not written here: room 10 stores 9 characters. The count rises even when nothing is
   stored, so it gives the full length of the text. */
void _sink_put(struct _Sink *sink, int c) {
  if (sink->stream) {
    fputc(c, sink->stream);
  } else if (sink->room > 1) {
    *sink->buf++ = (char)c;
    --sink->room;
  }
  ++sink->count;
}

/* A zero or negative n writes nothing, so callers can pass width minus length unchecked. */
void _sink_pad(struct _Sink *sink, int c, int n) {
  while (n-- > 0) _sink_put(sink, c);
}

/* Digits of an unsigned value, least significant first; answers how
   many. */
static int to_digits(char *out, unsigned long v, unsigned int base, int upper) {
  const char *digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  int n = 0;
  if (base == 10 && v <= 65535uL) {
    /* 16-bit division is much cheaper than 32-bit. */
    unsigned int w = (unsigned int)v;
    /* The test comes last so that 0 still yields the digit 0. */
    do {
      out[n++] = digits[w % 10u];
      w /= 10u;
    } while (w);
    return n;
  }
  do {
    out[n++] = digits[(unsigned int)(v % base)];
    v /= base;
  } while (v);
  return n;
}

/* An integer conversion: `prefix` is the sign or 0x text. */
static void put_integer(struct _Sink *sink, const struct _Spec *spec, const char *prefix, const char *rev, int ndig) {
  int plen = 0, zeros = 0, pad;
  while (prefix[plen]) ++plen;
  /* A given precision is the least number of digits and turns zero padding off. Without one, the 0
     flag fills the width unless the - flag is set: for %05d and -42, plen is 1 and ndig 2, so
     zeros is 2 and the text is -0042. */
  if (spec->prec >= 0) {
    if (spec->prec > ndig) zeros = spec->prec - ndig;
  } else if ((spec->flags & (_FL_ZERO | _FL_MINUS)) == _FL_ZERO && spec->width > plen + ndig) {
    zeros = spec->width - plen - ndig;
  }
  pad = spec->width - plen - zeros - ndig;
  if (!(spec->flags & _FL_MINUS)) _sink_pad(sink, ' ', pad);
  while (*prefix) _sink_put(sink, *prefix++);
  /* The zeros must follow the prefix, or a sign or 0x would end up among the digits. */
  _sink_pad(sink, '0', zeros);
  while (ndig > 0) _sink_put(sink, rev[--ndig]);
  if (spec->flags & _FL_MINUS) _sink_pad(sink, ' ', pad);
}

/* Writes exactly n bytes, so s needs no terminator. */
static void put_text(struct _Sink *sink, const struct _Spec *spec, const char *s, int n) {
  int pad = spec->width - n;
  if (!(spec->flags & _FL_MINUS)) _sink_pad(sink, ' ', pad);
  while (n-- > 0) _sink_put(sink, (unsigned char)*s++);
  if (spec->flags & _FL_MINUS) _sink_pad(sink, ' ', pad);
}

/* Arguments are taken from ap in format order and nothing checks their types, so each must match
   its conversion. */
int _format(struct _Sink *sink, const char *f, va_list ap) {
  while (*f) {
    struct _Spec spec;
    char len = 0;
    char c = *f++;
    if (c != '%') {
      _sink_put(sink, (unsigned char)c);
      continue;
    }
    spec.flags = 0;
    for (;; ++f) {
      if (*f == '-') spec.flags |= _FL_MINUS;
      else if (*f == '+') spec.flags |= _FL_PLUS;
      else if (*f == ' ') spec.flags |= _FL_SPACE;
      else if (*f == '#') spec.flags |= _FL_HASH;
      else if (*f == '0') spec.flags |= _FL_ZERO;
      else break;
    }
    spec.width = 0;
    if (*f == '*') {
      spec.width = va_arg(ap, int);
      /* A negative * width means left alignment: -8 acts as the - flag with width 8. */
      if (spec.width < 0) {
        spec.flags |= _FL_MINUS;
        spec.width = -spec.width;
      }
      ++f;
    } else {
      while (*f >= '0' && *f <= '9') spec.width = spec.width * 10 + (*f++ - '0');
    }
    /* -1 stands for no precision, while a lone '.' gives 0; %s then prints nothing, and an integer
       0 has no digits. */
    spec.prec = -1;
    if (*f == '.') {
      ++f;
      spec.prec = 0;
      if (*f == '*') {
        spec.prec = va_arg(ap, int);
        if (spec.prec < 0) spec.prec = -1;
        ++f;
      } else {
        while (*f >= '0' && *f <= '9') spec.prec = spec.prec * 10 + (*f++ - '0');
      }
    }
    if (*f == 'h' || *f == 'l' || *f == 'L') len = *f++;
    spec.conv = *f;
    /* A format that ends inside a conversion stops here, before f can step past the terminator. */
    if (!*f) break;
    ++f;
    switch (spec.conv) {
      case 'd':
      case 'i': {
        long v;
        unsigned long m;
        char rev[12];
        const char *sign = "";
        int n;
        if (len == 'l') v = va_arg(ap, long);
        else if (len == 'h') v = (short)va_arg(ap, int);
        else v = va_arg(ap, int);
        /* Negating in unsigned arithmetic also gets the most negative long right, whose magnitude
           2147483648 fits no signed long. */
        m = v < 0 ? 0uL - (unsigned long)v : (unsigned long)v;
        if (v < 0) sign = "-";
        else if (spec.flags & _FL_PLUS) sign = "+";
        else if (spec.flags & _FL_SPACE) sign = " ";
        n = (spec.prec == 0 && m == 0) ? 0 : to_digits(rev, m, 10, 0);
        put_integer(sink, &spec, sign, rev, n);
        break;
      }
      case 'u':
      case 'o':
      case 'x':
      case 'X':
      case 'p': {
        unsigned long m;
        /* The longest case is octal: a 32-bit value has up to 11 digits. */
        char rev[12];
        const char *prefix = "";
        unsigned int base = spec.conv == 'o' ? 8 : spec.conv == 'u' ? 10 : 16;
        int n;
        if (spec.conv == 'p') {
          /* A pointer as 4 or 8 hexadecimal digits, by its size. */
          if (sizeof(void *) > sizeof(unsigned int)) {
            m = (unsigned long)va_arg(ap, void *);
            if (spec.prec < 8) spec.prec = 8;
          } else {
            m = (unsigned int)va_arg(ap, void *);
            if (spec.prec < 4) spec.prec = 4;
          }
          /* Pointers never get the 0x prefix, whatever the flags. */
          spec.flags &= (unsigned char)~_FL_HASH;
        } else if (len == 'l') {
          m = va_arg(ap, unsigned long);
        } else if (len == 'h') {
          m = (unsigned short)va_arg(ap, unsigned int);
        } else {
          m = va_arg(ap, unsigned int);
        }
        n = (spec.prec == 0 && m == 0) ? 0 : to_digits(rev, m, base, spec.conv == 'X');
        /* For octal the precision is raised by just enough for one leading 0: 8 has the digits 10,
           so n is 2, prec becomes 3 and 010 is printed. Hexadecimal gets its prefix only for a
           nonzero value. */
        if (spec.flags & _FL_HASH) {
          if (spec.conv == 'o') {
            /* The alternative form makes the first digit a 0. */
            if ((n == 0 || rev[n - 1] != '0') && spec.prec <= n) spec.prec = n + 1;
          } else if (m != 0 && base == 16) {
            prefix = spec.conv == 'X' ? "0X" : "0x";
          }
        }
        put_integer(sink, &spec, prefix, rev, n);
        break;
      }
      case 'c': {
        char ch = (char)va_arg(ap, int);
        /* The length is fixed at 1, so a zero character is written like any other. */
        put_text(sink, &spec, &ch, 1);
        break;
      }
      case 's': {
        const char *s = va_arg(ap, const char *);
        int n = 0;
        if (!s) s = "(null)";
        while (s[n] && (spec.prec < 0 || n < spec.prec)) ++n;
        put_text(sink, &spec, s, n);
        break;
      }
      case 'e':
      case 'E':
      case 'f':
      case 'F':
      case 'g':
      case 'G': {
        double d = va_arg(ap, double);
        _format_double(sink, &spec, (const unsigned char *)&d);
        break;
      }
      case 'n':
        /* The count includes bytes that found no room in the buffer. */
        if (len == 'l') *va_arg(ap, long *) = sink->count;
        else if (len == 'h') *va_arg(ap, short *) = (short)sink->count;
        else *va_arg(ap, int *) = sink->count;
        break;
      case '%': _sink_put(sink, '%'); break;
      default:
        /* An unknown conversion is written as it stands. */
        _sink_put(sink, '%');
        _sink_put(sink, (unsigned char)spec.conv);
        break;
    }
  }
  return sink->count;
}
