/* The console by hand: bytes stored in __console_buf and counted in
   __console_len reach ccrun's standard output as they are. */
extern char __console_buf[4096];
extern unsigned int __console_len;

static void put(char c) {
  if (__console_len < 4096) __console_buf[__console_len] = c;
  __console_len++;
}

/* By subtraction: the division routines are not what this tests. */
static void put_number(unsigned n) {
  static const unsigned powers[] = {10000, 1000, 100, 10, 1};
  int i;
  int started = 0;
  for (i = 0; i < 5; i++) {
    char d = '0';
    while (n >= powers[i]) {
      n -= powers[i];
      d++;
    }
    if (d != '0' || started || i == 4) {
      put(d);
      started = 1;
    }
  }
}

int main(void) {
  static const char ok[] = " ok\n";
  const char *s = ok;
  put_number(123);
  while (*s) put(*s++);
  return 0;
}
