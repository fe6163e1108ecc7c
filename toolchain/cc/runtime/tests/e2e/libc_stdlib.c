/* chips: KQ51254 KQ51548 */
/* strtol and strtoul over their bases, prefixes, signs, end pointers and
   overflow; atoi, atol, abs, labs, div, ldiv; the character classes. */
#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>

/* Runs strtol over a table of texts, checking value, end pointer and errno after each call, then
   tests the other conversions, the integer arithmetic and the character classes by direct
   conditions. Mismatches go through fail, which names the check and counts it in failures, the
   result of main. The limits used assume a 16-bit int and a 32-bit long. */
static int failures;

struct Case {
  const char *text;
  int base;
  long value;
  /* Counted from the start of the text, with leading blanks and the sign: "  -123xyz" takes 2 + 1
     + 3 = 6. It is 0 when no digit was found, even after blanks or a sign. */
  int used; /* characters taken */
  int range; /* ERANGE expected */
};

/* On overflow the digits are still all taken, though the value stays at the limit. "0x" without a
   hexadecimal digit is just the number 0 and ends at the x. Base 0 reads "019" as octal and stops
   at the 9, giving 1. In base 36 "zz" is 35 * 36 + 35 = 1295. Bases 1 and 37 are not valid and
   take nothing. */
static const struct Case cases[] = {
    {"0", 10, 0L, 1, 0},
    {"  -123xyz", 10, -123L, 6, 0},
    {"\t\n+42", 10, 42L, 5, 0},
    {"2147483647", 10, LONG_MAX, 10, 0},
    {"-2147483648", 10, LONG_MIN, 11, 0},
    {"2147483648", 10, LONG_MAX, 10, 1},
    {"-2147483649", 10, LONG_MIN, 11, 1},
    {"99999999999999999999", 10, LONG_MAX, 20, 1},
    {"0x1F", 16, 31L, 4, 0},
    {"0X1f", 0, 31L, 4, 0},
    {"1f", 16, 31L, 2, 0},
    {"0x", 16, 0L, 1, 0},
    {"0xg", 0, 0L, 1, 0},
    {"017", 0, 15L, 3, 0},
    {"019", 0, 1L, 2, 0},
    {"08", 8, 0L, 1, 0},
    {"101012", 2, 21L, 5, 0},
    {"zz", 36, 1295L, 2, 0},
    {"Zz", 36, 1295L, 2, 0},
    {"-7fffffff", 16, -2147483647L, 9, 0},
    {"80000000", 16, LONG_MAX, 8, 1},
    {"", 10, 0L, 0, 0},
    {"   ", 10, 0L, 0, 0},
    {"-", 10, 0L, 0, 0},
    {"+x", 10, 0L, 0, 0},
    {"12", 1, 0L, 0, 0},
    {"12", 37, 0L, 0, 0},
};

static void fail(const char *what, const char *text) {
  printf("%s: \"%s\"\n", what, text);
  ++failures;
}

int main(void) {
  unsigned int i;
  char *end;
  unsigned long u;
  div_t d;
  ldiv_t ld;
  for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    const struct Case *c = &cases[i];
    long v;
    errno = 0;
    v = strtol(c->text, &end, c->base);
    if (v != c->value) fail("strtol value", c->text);
    if (end != c->text + c->used) fail("strtol end", c->text);
    /* The comparison yields 0 or 1 to match range; another errno value, as a bad base may set,
       counts as no range error. */
    if ((errno == ERANGE) != c->range) fail("strtol errno", c->text);
  }
  /* strtoul: the whole 32-bit range, a negative number wraps. */
  errno = 0;
  u = strtoul("4294967295", &end, 10);
  if (u != 4294967295uL || *end || errno) fail("strtoul max", "4294967295");
  u = strtoul("4294967296", &end, 10);
  if (u != ULONG_MAX || errno != ERANGE) fail("strtoul overflow", "4294967296");
  /* ERANGE from the overflow above would otherwise make the next check fail. */
  errno = 0;
  u = strtoul("-1", &end, 10);
  /* ULONG_MAX is also the overflow answer, so only errno shows that -1 was accepted and wrapped. */
  if (u != ULONG_MAX || errno) fail("strtoul negative", "-1");
  /* A null end pointer is allowed and means the stopping place is not wanted. */
  u = strtoul("0xFFFFffff", 0, 0);
  if (u != 0xffffffffuL) fail("strtoul hex", "0xFFFFffff");

  if (atoi("  -32768") != INT_MIN || atoi("32767") != INT_MAX || atoi("12ab") != 12 || atoi("x") != 0)
    fail("atoi", "");
  if (atol("-2147483648") != LONG_MIN || atol("+70000") != 70000L) fail("atol", "");
  if (abs(-5) != 5 || abs(5) != 5 || abs(0) != 0 || labs(-70000L) != 70000L || labs(LONG_MAX) != LONG_MAX)
    fail("abs", "");
  d = div(-7, 2);
  /* Division truncates toward zero: -7 = -3 * 2 - 1, not -4 * 2 + 1. */
  if (d.quot != -3 || d.rem != -1) fail("div", "-7 2");
  ld = ldiv(100000L, 7L);
  if (ld.quot != 14285L || ld.rem != 5L) fail("ldiv", "100000 7");

  if (!isdigit('0') || !isdigit('9') || isdigit('a') || isdigit(EOF)) fail("isdigit", "");
  /* '@' and '[' are the ASCII neighbours of 'A' and 'Z', so they catch a range that is one too
     wide. */
  if (!isalpha('a') || !isalpha('Z') || isalpha('@') || isalpha('[') || isalpha(0xe9)) fail("isalpha", "");
  if (!isspace(' ') || !isspace('\t') || !isspace('\r') || isspace('\0') || isspace('x')) fail("isspace", "");
  if (!isxdigit('f') || !isxdigit('F') || isxdigit('g')) fail("isxdigit", "");
  /* A space is printable but neither graphic nor punctuation. */
  if (!ispunct('!') || ispunct('a') || ispunct(' ') || !isprint(' ') || isgraph(' ') || !iscntrl(127)) fail("classes", "");
  /* Characters without another case, and EOF, must come back unchanged. */
  if (toupper('a') != 'A' || toupper('A') != 'A' || toupper('1') != '1' || tolower('Z') != 'z' || tolower(EOF) != EOF)
    fail("case", "");
  return failures;
}
