#include <stdio.h>

/* A program on a chip has no console: what the stream functions write
   goes nowhere, unless the program defines putchar itself (a serial
   port, say), which then takes every byte they write. The run harness
   ccrun links its own putchar, which keeps the bytes for the run's
   console. */
int putchar(int c) { return (unsigned char)c; }
