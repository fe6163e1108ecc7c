/* chips: KQ51254 KQ51548 */
/* Variadic functions of our own: int, char (promoted), long, double,
   pointer and structure arguments; a va_list handed on to another
   function; two walks over the same arguments; vsnprintf, vsprintf,
   vprintf and vfprintf. */
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

static int failures;

struct Pair {
  char c;
  long l;
  int i;
};

struct Odd {
  char b[3];
};

/* Sums `n` ints. */
static int sum_ints(int n, ...) {
  va_list ap;
  int s = 0;
  va_start(ap, n);
  while (n-- > 0) s += va_arg(ap, int);
  va_end(ap);
  return s;
}

/* Reads arguments by a letter code: i int, l long, d double, p
   pointer, s struct Pair, o struct Odd; writes what it saw. */
static void walk(char *out, const char *code, va_list ap) {
  for (; *code; ++code) {
    switch (*code) {
      case 'i': out += sprintf(out, "i%d ", va_arg(ap, int)); break;
      case 'l': out += sprintf(out, "l%ld ", va_arg(ap, long)); break;
      case 'd': {
        double d = va_arg(ap, double);
        out += sprintf(out, "d%g ", d);
        break;
      }
      case 'p': out += sprintf(out, "p%s ", va_arg(ap, char *)); break;
      case 's': {
        struct Pair p = va_arg(ap, struct Pair);
        out += sprintf(out, "s%c,%ld,%d ", p.c, p.l, p.i);
        break;
      }
      case 'o': {
        struct Odd o = va_arg(ap, struct Odd);
        out += sprintf(out, "o%c%c%c ", o.b[0], o.b[1], o.b[2]);
        break;
      }
    }
  }
  *out = 0;
}

static char first[120], second[120];

static void twice(const char *code, ...) {
  va_list ap;
  va_start(ap, code);
  walk(first, code, ap);
  va_end(ap);
  va_start(ap, code);
  walk(second, code, ap);
  va_end(ap);
}

static int my_format(char *buf, unsigned int size, const char *format, ...) {
  va_list ap;
  int n;
  va_start(ap, format);
  n = vsnprintf(buf, size, format, ap);
  va_end(ap);
  return n;
}

static int my_print(const char *format, ...) {
  va_list ap;
  int n;
  va_start(ap, format);
  n = vprintf(format, ap);
  va_end(ap);
  return n;
}

static int my_sprint(char *buf, const char *format, ...) {
  va_list ap;
  int n;
  va_start(ap, format);
  n = vsprintf(buf, format, ap);
  va_end(ap);
  return n;
}

static int my_fprint(FILE *stream, const char *format, ...) {
  va_list ap;
  int n;
  va_start(ap, format);
  n = vfprintf(stream, format, ap);
  va_end(ap);
  return n;
}

/* A named char parameter before the ellipsis. */
static long after_char(char c, ...) {
  va_list ap;
  long r;
  va_start(ap, c);
  r = va_arg(ap, long) + c;
  va_end(ap);
  return r;
}

static void expect(const char *got, const char *want) {
  if (strcmp(got, want) != 0) {
    printf("got \"%s\" want \"%s\"\n", got, want);
    ++failures;
  }
}

int main(void) {
  struct Pair pr;
  struct Odd od;
  char small[8];
  char c = 'C';
  int n;
  pr.c = 'x';
  pr.l = -70000L;
  pr.i = 9;
  od.b[0] = 'u';
  od.b[1] = 'v';
  od.b[2] = 'w';

  if (sum_ints(0) != 0 || sum_ints(1, 5) != 5 || sum_ints(4, 1, -2, 300, 32000) != 32299) ++failures;

  twice("iilpdsoi", 1, c, 123456L, "str", 2.5, pr, od, -1);
  expect(first, "i1 i67 l123456 pstr d2.5 sx,-70000,9 ouvw i-1 ");
  expect(second, first);

  twice("dldi", -0.125, -1L, 1e10, 32767);
  expect(first, "d-0.125 l-1 d1e+10 i32767 ");

  /* vsnprintf cuts at the size, always ends the text, and answers the
     whole length. */
  n = my_format(small, sizeof small, "%s-%d", "abcdef", 42);
  expect(small, "abcdef-");
  if (n != 9) ++failures;
  n = my_format(small, 1, "%d", 5);
  if (n != 1 || small[0] != 0) ++failures;
  strcpy(small, "keep");
  n = my_format(small, 0, "%d", 12345);
  if (n != 5 || strcmp(small, "keep") != 0) ++failures;

  if (after_char('a', 100000L) != 100097L) ++failures;

  n = my_sprint(first, "<%5s|%-3d|%lx>", "ab", 7, 0xabcdefL);
  expect(first, "<   ab|7  |abcdef>");
  if (n != 18) ++failures;
  if (my_print("%s %d\n", "vprintf", -32768) != 15) ++failures;
  if (my_fprint(stderr, "%c%c\n", 'o', 'k') != 3) ++failures;

  printf("%d\n", failures);
  return failures;
}
