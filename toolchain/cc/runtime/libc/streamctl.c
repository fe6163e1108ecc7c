#include <stdio.h>

/* Nothing is buffered: the console holds every byte at once. */
int fflush(FILE *stream) {
  (void)stream;
  return 0;
}

int fgetc(FILE *stream) {
  if (stream) stream->_flags |= _F_EOF;
  return EOF;
}

int getc(FILE *stream) { return fgetc(stream); }

int getchar(void) { return fgetc(stdin); }

int feof(FILE *stream) { return (stream->_flags & _F_EOF) != 0; }

int ferror(FILE *stream) { return (stream->_flags & _F_ERR) != 0; }

void clearerr(FILE *stream) { stream->_flags &= (unsigned char)~(_F_EOF | _F_ERR); }
