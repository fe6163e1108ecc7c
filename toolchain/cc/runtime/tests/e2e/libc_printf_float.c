/* chips: KQ51254 KQ51548 */
/* Floating conversions through sprintf: every digit printed comes from
   the exact value and is rounded to nearest, ties to even. */
#include <float.h>
#include <stdio.h>
#include <string.h>

/* Drives sprintf from a table of format, value and wanted text, then checks infinities, NaNs, the
   smallest subnormal, a float argument and mixed arguments by single calls. check compares both
   the text and the returned count and adds mismatches to failures, which main returns. The special
   values are put together from bytes, so the tests rely on doubles being stored lowest byte first. */
static int failures;

/* n is what sprintf returned and must equal the length of the text without its NUL; a right text
   with a wrong count also fails. */
static void check(const char *format, const char *got, int n, const char *want) {
  if (strcmp(got, want) != 0 || n != (int)strlen(want)) {
    printf("%s: got \"%s\" (%d), want \"%s\"\n", format, got, n, want);
    ++failures;
  }
}

struct Case {
  const char *format;
  double value;
  const char *want;
};

/* Real ties go to the even digit: 0.5 gives 0, 1.5 and 2.5 give 2, 0.25 gives 0.2. Others only
   look like ties: 2.675 is stored slightly low and gives 2.67, while 0.05 is stored slightly high
   and gives 0.1. A carry may add a digit (9.96 to 10.0) or raise the exponent (9.996 to 1.00e+01).
   %g turns to exponent form when the exponent is below -4 or reaches the precision, so 100000
   stays plain and 1000000 becomes 1e+06. */
static const struct Case cases[] = {
    {"%f", 0.0, "0.000000"},
    {"%f", -0.0, "-0.000000"},
    {"%f", 1.0, "1.000000"},
    {"%f", -1.5, "-1.500000"},
    {"%f", 3.14159265358979, "3.141593"},
    {"%.2f", 2.675, "2.67"},
    {"%.2f", 1.005, "1.00"},
    {"%.0f", 0.5, "0"},
    {"%.0f", 1.5, "2"},
    {"%.0f", 2.5, "2"},
    {"%.0f", 0.51, "1"},
    {"%.1f", 0.05, "0.1"},
    {"%.1f", 0.25, "0.2"},
    {"%.1f", 0.35, "0.3"},
    {"%.3f", 1e-10, "0.000"},
    {"%.10f", 0.1, "0.1000000000"},
    {"%f", 123456789.0, "123456789.000000"},
    {"%f", 1e20, "100000000000000000000.000000"},
    {"%.1f", 9.96, "10.0"},
    {"%.0f", 9.5, "10"},
    {"%f", 4294967296.0, "4294967296.000000"},
    {"%10.3f", 3.14159, "     3.142"},
    {"%-10.3f|", 3.14159, "3.142     |"},
    {"%010.3f", -3.14159, "-00003.142"},
    {"%+f", 1.0, "+1.000000"},
    {"% f", 1.0, " 1.000000"},
    {"%#.0f", 1.0, "1."},
    {"%.0f", 1.0, "1"},
    {"%f", 1e-7, "0.000000"},
    {"%.20f", 0.1, "0.10000000000000000555"},
    {"%.17f", 0.33333333333333331, "0.33333333333333331"},
    {"%e", 0.0, "0.000000e+00"},
    {"%e", 1.0, "1.000000e+00"},
    {"%e", 123.456, "1.234560e+02"},
    {"%e", -0.000123456, "-1.234560e-04"},
    {"%.2e", 9.995, "9.99e+00"},
    {"%.2e", 9.996, "1.00e+01"},
    {"%E", 1e100, "1.000000E+100"},
    {"%e", 1e-100, "1.000000e-100"},
    {"%.0e", 5.0, "5e+00"},
    {"%#.0e", 5.0, "5.e+00"},
    {"%e", DBL_MAX, "1.797693e+308"},
    {"%e", DBL_MIN, "2.225074e-308"},
    {"%.3e", 1e300, "1.000e+300"},
    {"%12.2e|", 1234.5, "    1.23e+03|"},
    {"%-12.2e|", 1234.5, "1.23e+03    |"},
    {"%012.2e", -1234.5, "-0001.23e+03"},
    {"%g", 0.0, "0"},
    {"%g", 1.0, "1"},
    {"%g", 100000.0, "100000"},
    {"%g", 1000000.0, "1e+06"},
    {"%g", 0.0001, "0.0001"},
    {"%g", 0.00001, "1e-05"},
    {"%g", 123.456, "123.456"},
    {"%g", 0.33333333333333331, "0.333333"},
    {"%.3g", 3.14159, "3.14"},
    {"%.10g", 3.14159, "3.14159"},
    {"%#g", 1.0, "1.00000"},
    {"%G", 1e-10, "1E-10"},
    {"%g", 9.9999996, "10"},
    {"%.0g", 0.5, "0.5"},
    {"%.1g", 0.15, "0.1"},
    {"%g", 1e300, "1e+300"},
    {"%#.3g", 1.0, "1.00"},
    {"%g", 2.5e-5, "2.5e-05"},
    {"%.15g", 0.1, "0.1"},
    {"%.17g", 0.1, "0.10000000000000001"},
    {"%g", -0.0, "-0"},
    {"%f", 1e300, "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864043704443832883878176942523235360430575644792184786706982848387200926575803737830233794788090059368953234970799945081119038967640880074652742780142494579258788820056842838115669472196386865459400540160.000000"},
};

/* A double from its sign-and-exponent word and the rest zero: the
   bytes lie lowest first. */
static double from_top(unsigned int top, unsigned int next) {
  union {
    double d;
    unsigned char b[8];
  } u;
  /* The bytes not set below must be 0: a stray fraction bit would turn an infinity into a NaN. */
  memset(u.b, 0, sizeof u.b);
  u.b[7] = (unsigned char)(top >> 8);
  u.b[6] = (unsigned char)top;
  /* Only the high byte of next is used; 0x100 sets b[5] to 1, which makes the fraction nonzero. */
  u.b[5] = (unsigned char)(next >> 8);
  return u.d;
}

/* The longest text is 1e300 under %f: 301 digits, the point and 6 decimals, 308 characters and the
   NUL. */
static char buf[400];

int main(void) {
  unsigned int i;
  int n;
  for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    n = sprintf(buf, cases[i].format, cases[i].value);
    check(cases[i].format, buf, n, cases[i].want);
  }
  /* An exponent field of all ones means infinity when the fraction is 0 and NaN otherwise. The
     case of the conversion letter decides the case of the word. */
  n = sprintf(buf, "%f %E %g", from_top(0x7ff0, 0), from_top(0xfff0, 0), from_top(0x7ff8, 0));
  check("inf", buf, n, "inf -INF nan");
  /* The second value is a NaN only through its b[5] bit, so a test of the top word alone would
     take it for infinity. */
  n = sprintf(buf, "%6f|%-6F|%+f", from_top(0x7ff0, 0), from_top(0x7ff0, 0x100), from_top(0x7ff0, 0));
  check("inf width", buf, n, "   inf|NAN   |+inf");
  /* The smallest subnormal number, whose literal the compiler warns
     about: its bits are made here. */
  {
    union {
      double d;
      unsigned char b[8];
    } u;
    memset(u.b, 0, sizeof u.b);
    /* The lowest fraction bit alone, with a zero exponent field, is 2^-1074. */
    u.b[0] = 1;
    n = sprintf(buf, "%e|%.3g", u.d, u.d);
    check("subnormal", buf, n, "4.940656e-324|4.94e-324");
  }
  /* A float argument arrives as a double. */
  {
    /* The nearest float to 0.1 is about 0.1000000015; widening keeps that value, so nine digits
       show 0.100000001 and not 0.1. */
    float f = 0.1f;
    n = sprintf(buf, "%.9g %.3e", f, f * 4.0f);
    check("float", buf, n, "0.100000001 4.000e-01");
  }
  /* A double among other arguments keeps them in place. */
  n = sprintf(buf, "%d %.1f %ld %s", 7, 2.5, 100000L, "z");
  /* 100000 does not fit in 16 bits, so both halves of the long after the double must be read from
     the right place. */
  check("mixed", buf, n, "7 2.5 100000 z");
  return failures;
}
