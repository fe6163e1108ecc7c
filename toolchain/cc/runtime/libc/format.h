/* The formatter shared by the printf family. */
#ifndef _LIBC_FORMAT_H
#define _LIBC_FORMAT_H

#include <stdarg.h>
#include <stdio.h>

/* Where formatted text goes: a stream, or a buffer of `room` bytes
   (room 0: nothing is stored). `count` is every byte produced. */
struct _Sink {
  FILE *stream;
  char *buf;
  size_t room;
  int count;
};

int _format(struct _Sink *sink, const char *format, va_list ap);
void _sink_put(struct _Sink *sink, int c);

/* Floating conversions: the letter is e, E, f, F, g or G. */
struct _Spec {
  unsigned char flags;
  char conv;
  int width;
  int prec; /* -1: none given */
};

#define _FL_MINUS 0x01
#define _FL_PLUS 0x02
#define _FL_SPACE 0x04
#define _FL_HASH 0x08
#define _FL_ZERO 0x10

void _format_double(struct _Sink *sink, const struct _Spec *spec, const unsigned char *bits);
void _sink_pad(struct _Sink *sink, int c, int n);

#endif
