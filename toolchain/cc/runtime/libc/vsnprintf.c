#include "format.h"

/* At most n - 1 bytes are stored and the text is always ended with a
   NUL when n > 0; the answer is the length the whole text has. */
int vsnprintf(char *s, size_t n, const char *format, va_list ap) {
  struct _Sink sink;
  int count;
  sink.stream = 0;
  sink.buf = s;
  sink.room = n;
  sink.count = 0;
  count = _format(&sink, format, ap);
  if (n > 0) *sink.buf = 0;
  return count;
}
