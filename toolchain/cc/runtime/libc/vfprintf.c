/*
 * Runs _format on a sink that has a stream and no buffer.
 */
#include "format.h"

int vfprintf(FILE *stream, const char *format, va_list ap) {
  struct _Sink sink;
  sink.stream = stream;
  sink.buf = 0;
  sink.room = 0;
  sink.count = 0;
  return _format(&sink, format, ap);
}
