#include <stdio.h>

/* A stream that is not open for writing takes nothing: the error flag
   is set and the answer is EOF. */
int fputc(int c, FILE *stream) {
  if (!stream || !(stream->_flags & _F_WRITE)) {
    if (stream) stream->_flags |= _F_ERR;
    return EOF;
  }
  if (stream->_count != 65535u) ++stream->_count;
  if (stream->_flags & _F_CONSOLE) putchar(c);
  return (unsigned char)c;
}
