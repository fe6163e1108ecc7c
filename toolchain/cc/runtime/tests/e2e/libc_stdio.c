/* chips: KQ51254 KQ51548 */
/* The console streams: printf and its answer, the forms the compiler
   rewrites into fputs, fputc and putchar, puts, fprintf to standard
   error, and the streams that take nothing. */
#include <stdio.h>

int main(void) {
  const char *s = "str";
  int n, bad = 0;
  n = printf("%d %s\n", 123, "ok");
  printf("%d\n", n);
  printf("plain text\n");
  printf("x");
  printf("\n");
  printf("%s", s);
  printf("%c", '!');
  printf("a=%s, b=%c\n", s, '?');
  printf("%s-%s\n", "ab", "cd");
  printf("");
  puts("puts adds a newline");
  putchar('p');
  putc('q', stdout);
  fputc('\n', stdout);
  fputs("to stdout\n", stdout);
  fprintf(stderr, "to stderr %ld\n", -1L);
  fprintf(stdout, "%5.1f|%-4x|\n", 2.25, 0xab);
  n = printf("%s%c%d", "", 'z', 0);
  printf(" %d\n", n);
  /* Standard input has nothing: reads give EOF and set the end flag;
     a write to it fails and sets the error flag. */
  if (getchar() != EOF || !feof(stdin)) bad |= 1;
  if (fputc('x', stdin) != EOF || !ferror(stdin)) bad |= 2;
  if (fputs("abc", stdin) != EOF) bad |= 4;
  clearerr(stdin);
  if (ferror(stdin) || feof(stdin)) bad |= 8;
  if (ferror(stdout) || fflush(stdout) != 0) bad |= 16;
  printf("bad=%d\n", bad);
  return bad;
}
