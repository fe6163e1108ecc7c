/* An abort as the C library makes it: __aborted set, then _exit(134);
   ccrun says "abort" and ends with 134. What was written before stays. */
extern char __console_buf[4096];
extern unsigned int __console_len;
extern char __aborted;
void _exit(int status);

int main(void) {
  __console_buf[__console_len++] = 'a';
  __console_buf[__console_len++] = '\n';
  __aborted = 1;
  _exit(134);
  return 3;
}
