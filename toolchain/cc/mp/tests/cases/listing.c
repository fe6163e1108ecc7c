/* A loop that adds up a static function's results and hands the sum to an external one. */
extern int ext(int);
static int twice(int x) { return x + x; }
int loop(int n) {
  int s = 0;
  while (n > 0) {
    s += twice(n);
    n--;
  }
  return ext(s);
}
