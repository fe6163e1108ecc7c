#include <stdio.h>
#include "console.h"

/* Every byte counts, so that the harness can tell how many were lost
   once the buffer is full; the count stops at 65535. */
int putchar(int c) {
  unsigned int n = __console_len;
  if (n < _CONSOLE_SIZE) __console_buf[n] = (char)c;
  if (n != 65535u) __console_len = n + 1;
  return (unsigned char)c;
}
