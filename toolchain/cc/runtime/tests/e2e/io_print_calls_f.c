/* ccores: -Klib -zfe=Of */
/* io_print_calls.c with the known library and the optimisation letter f:
   the printf and fprintf calls become fputs, fputc and putchar calls and
   print the same. */
#include "io_print_calls.c"
