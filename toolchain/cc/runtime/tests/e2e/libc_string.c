/* chips: KQ51254 KQ51548 */
/* The string and memory functions at their edges: empty strings, the
   terminating NUL, bytes above 127, overlapping moves, counts of 0. */
#include <string.h>
#include <stdio.h>

static int failures;

#define CHECK(cond)                            \
  do {                                         \
    if (!(cond)) {                             \
      printf("line %d: %s\n", __LINE__, #cond); \
      ++failures;                              \
    }                                          \
  } while (0)

static int sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

int main(void) {
  char a[32], b[32];
  const char *s = "hello, world";

  CHECK(strlen("") == 0);
  CHECK(strlen(s) == 12);

  /* memcpy and memmove answer the destination; memmove copes with both
     directions of overlap. */
  strcpy(a, "0123456789");
  CHECK(memmove(a + 2, a, 5) == a + 2);
  CHECK(strcmp(a, "0101234789") == 0);
  strcpy(a, "0123456789");
  memmove(a, a + 3, 5);
  CHECK(strcmp(a, "3456756789") == 0);
  CHECK(memcpy(b, "xyz", 4) == b && strcmp(b, "xyz") == 0);
  memcpy(b, "q", 0);
  CHECK(b[0] == 'x');

  /* memset takes the low byte of its value. */
  CHECK(memset(a, 0x141, 4) == a);
  CHECK(a[0] == 'A' && a[3] == 'A' && a[4] == '7');

  /* Comparisons are of unsigned bytes. */
  CHECK(sign(memcmp("\x80", "\x7f", 1)) == 1);
  CHECK(memcmp("abc", "abd", 2) == 0);
  CHECK(sign(memcmp("abc", "abd", 3)) == -1);
  CHECK(memcmp("a", "b", 0) == 0);
  CHECK(sign(strcmp("\xff", "a")) == 1);
  CHECK(sign(strcmp("ab", "abc")) == -1);
  CHECK(sign(strcmp("abc", "ab")) == 1);
  CHECK(strcmp("", "") == 0);
  CHECK(strncmp("abcx", "abcy", 3) == 0);
  CHECK(sign(strncmp("abcx", "abcy", 4)) == -1);
  CHECK(strncmp("ab", "ab", 10) == 0);
  CHECK(strncmp("x", "y", 0) == 0);

  /* memchr finds bytes above 127 and the NUL; stops at the count. */
  {
    const char *t = "ab\xe9z";
    CHECK(memchr(t, 0xe9, 4) == t + 2);
  }
  CHECK(memchr("abc", 'c', 2) == 0);
  CHECK(memchr(s, 0, 13) == s + 12);

  /* strncpy pads with NULs and does not end a full copy. */
  memset(a, 'z', sizeof a);
  strncpy(a, "ab", 5);
  CHECK(a[0] == 'a' && a[1] == 'b' && a[2] == 0 && a[4] == 0 && a[5] == 'z');
  memset(a, 'z', sizeof a);
  strncpy(a, "abcdef", 3);
  CHECK(a[2] == 'c' && a[3] == 'z');

  /* strcat and strncat. */
  strcpy(a, "ab");
  CHECK(strcat(a, "cd") == a && strcmp(a, "abcd") == 0);
  CHECK(strcmp(strcat(a, ""), "abcd") == 0);
  strncat(a, "efgh", 2);
  CHECK(strcmp(a, "abcdef") == 0);
  strncat(a, "x", 0);
  CHECK(strcmp(a, "abcdef") == 0);

  /* strchr and strrchr find the NUL too. */
  CHECK(strchr(s, 'o') == s + 4);
  CHECK(strrchr(s, 'o') == s + 8);
  CHECK(strchr(s, 0) == s + 12);
  CHECK(strrchr(s, 0) == s + 12);
  CHECK(strchr(s, 'q') == 0 && strrchr(s, 'q') == 0);
  CHECK(strchr("\xe9t\xe9", 0xe9) != 0);

  /* strstr: the empty needle is found at the start; a needle that runs
     past the end is not found. */
  CHECK(strstr(s, "") == s);
  CHECK(strstr(s, "world") == s + 7);
  CHECK(strstr(s, "worlds") == 0);
  CHECK(strstr("aaab", "aab") != 0);
  CHECK(strstr("", "a") == 0);

  /* strspn, strcspn, strpbrk. */
  CHECK(strspn("abcba-x", "abc") == 5);
  CHECK(strspn("abc", "") == 0);
  CHECK(strspn("", "abc") == 0);
  CHECK(strcspn("abc,def", ",;") == 3);
  CHECK(strcspn("abc", "") == 3);
  CHECK(strpbrk(s, ", ") == s + 5);
  CHECK(strpbrk(s, "XYZ") == 0);

  return failures;
}
