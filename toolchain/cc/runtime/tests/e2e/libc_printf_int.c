/* chips: KQ51254 KQ51548 */
/* Integer, character and string conversions through sprintf, checked
   against their expected texts; the mismatches are printed. */
#include <limits.h>
#include <stdio.h>
#include <string.h>

/* Formats ints, longs and strings from three tables, then makes single calls for starred widths,
   mixed arguments, %p and %n. check compares text and returned count, and failures becomes the
   result of main. The expected texts assume a 16-bit int and a 32-bit long. Each table has its own
   value type because a variadic argument must have the size its conversion reads. */
static int failures;

static void check(const char *format, const char *got, int n, const char *want) {
  if (strcmp(got, want) != 0 || n != (int)strlen(want)) {
    printf("%s: got \"%s\" (%d), want \"%s\"\n", format, got, n, want);
    ++failures;
  }
}

struct IntCase {
  const char *format;
  int value;
  const char *want;
};

/* A precision switches off the 0 flag, so %06.3d of 7 pads with spaces to "   007". Zero with
   precision 0 prints no digits at all. With # a zero gets no 0x, and %#.3o of 8 gets no further 0
   because the precision already put one in front. 40000 and 0xBEEF exceed INT_MAX: they are held
   as negative ints and print as meant through the unsigned conversions. The argument to %%d is
   passed but not used. */
static const struct IntCase ints[] = {
    {"%d", 0, "0"},
    {"%d", 123, "123"},
    {"%d", -123, "-123"},
    {"%d", INT_MAX, "32767"},
    {"%d", INT_MIN, "-32768"},
    {"%i", -7, "-7"},
    {"%5d", 42, "   42"},
    {"%-5d|", 42, "42   |"},
    {"%05d", -42, "-0042"},
    {"%+d", 5, "+5"},
    {"%+d", -5, "-5"},
    {"% d", 5, " 5"},
    {"%+ d", 5, "+5"},
    {"%.3d", 7, "007"},
    {"%6.3d", -7, "  -007"},
    {"%06.3d", 7, "   007"},
    {"%.0d", 0, ""},
    {"%3.0d|", 0, "   |"},
    {"%-+6d|", 12, "+12   |"},
    {"%u", -1, "65535"},
    {"%u", 40000, "40000"},
    {"%x", 255, "ff"},
    {"%X", 0xBEEF, "BEEF"},
    {"%x", -1, "ffff"},
    {"%#x", 255, "0xff"},
    {"%#X", 255, "0XFF"},
    {"%#x", 0, "0"},
    {"%#08x", 255, "0x0000ff"},
    {"%8.4x", 255, "    00ff"},
    {"%o", 8, "10"},
    {"%#o", 8, "010"},
    {"%#o", 0, "0"},
    {"%#.3o", 8, "010"},
    {"%c", 'A', "A"},
    {"%3c", 'A', "  A"},
    {"%-3c|", 'A', "A  |"},
    {"%hd", -5, "-5"},
    {"%hu", -2, "65534"},
    {"%%d", 0, "%d"},
    {"[%d]", 1, "[1]"},
};

struct LongCase {
  const char *format;
  long value;
  const char *want;
};

/* Values such as 65536 and -65536 have a zero low word, so a conversion that read only 16 bits
   would print 0. The sign is not counted in the precision: %+.8ld of 65535 gives eight digits
   after the plus. */
static const struct LongCase longs[] = {
    {"%ld", 0L, "0"},
    {"%ld", 100000L, "100000"},
    {"%ld", -100000L, "-100000"},
    {"%ld", LONG_MAX, "2147483647"},
    {"%ld", LONG_MIN, "-2147483648"},
    {"%lu", -1L, "4294967295"},
    {"%lx", 0x12345678L, "12345678"},
    {"%lX", -1L, "FFFFFFFF"},
    {"%#lo", 01234567L, "01234567"},
    {"%12ld|", -65536L, "      -65536|"},
    {"%-12ld|", 65536L, "65536       |"},
    {"%+.8ld", 65535L, "+00065535"},
    {"%012lu", 3000000000uL, "003000000000"},
};

struct StrCase {
  const char *format;
  const char *value;
  const char *want;
};

/* The precision cuts the string before the width pads it: %5.1s of "abc" keeps "a" and puts four
   spaces in front. */
static const struct StrCase strs[] = {
    {"%s", "hello", "hello"},
    {"%s", "", ""},
    {"%8s", "abc", "     abc"},
    {"%-8s|", "abc", "abc     |"},
    {"%.2s", "abc", "ab"},
    {"%.0s|", "abc", "|"},
    {"%5.1s|", "abc", "    a|"},
    {"%.10s", "abc", "abc"},
    {"<%s>", "x y", "<x y>"},
};

int main(void) {
  char buf[80];
  unsigned int i;
  int n;
  for (i = 0; i < sizeof ints / sizeof ints[0]; ++i) {
    n = sprintf(buf, ints[i].format, ints[i].value);
    check(ints[i].format, buf, n, ints[i].want);
  }
  for (i = 0; i < sizeof longs / sizeof longs[0]; ++i) {
    n = sprintf(buf, longs[i].format, longs[i].value);
    check(longs[i].format, buf, n, longs[i].want);
  }
  for (i = 0; i < sizeof strs / sizeof strs[0]; ++i) {
    n = sprintf(buf, strs[i].format, strs[i].value);
    check(strs[i].format, buf, n, strs[i].want);
  }
  /* Width and precision from the arguments; a negative width means
     left adjustment, a negative precision none. */
  n = sprintf(buf, "%*d|%-*d|%.*d|%*.*s|", 5, 1, 3, 2, 4, 3, -4, -1, "ab");
  /* The stars take their ints ahead of the value: 5,1 gives "    1", 3,2 gives "2  ", 4,3 gives
     "0003", and -4,-1,"ab" gives the whole string padded on the right to 4. */
  check("*", buf, n, "    1|2  |0003|ab  |");
  /* Several conversions and mixed sizes in one call. */
  n = sprintf(buf, "%d %ld %s %c %x %lu", -1, -2L, "s", 'c', 0x1f, 70000uL);
  /* The longs stand between smaller arguments, so taking the wrong size for one would garble those
     after it. */
  check("mixed", buf, n, "-1 -2 s c 1f 70000");
  /* %p shows the pointer as 4 or 8 hexadecimal digits. */
  n = sprintf(buf, "%p", (void *)0);
  /* The wanted text follows the pointer size because this source is also built with far data,
     where pointers have 4 bytes. */
  check("%p", buf, n, sizeof(void *) == 2 ? "0000" : "00000000");
  /* %n stores the count so far. */
  n = 0;
  /* The returned count is dropped on purpose: assigning it to n would hide whether %n stored
     anything. */
  sprintf(buf, "abc%n", &n);
  if (n != 3) {
    printf("%%n gave %d\n", n);
    ++failures;
  }
  return failures;
}
