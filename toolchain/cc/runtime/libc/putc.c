/*
 * Forwards to fputc, whose result, EOF included, is the answer.
 */
#include <stdio.h>

int putc(int c, FILE *stream) { return fputc(c, stream); }
