/* Input and output.  Standard output and standard error write to the
   console; standard input is always at its end. */
#ifndef _STDIO_H
#define _STDIO_H

#ifndef _SIZE_T
#define _SIZE_T
/* Declares console input and output on three fixed FILE objects, which the stream macros pick out
   of one array and the calls below take as their stream argument. The shared types and NULL are
   guarded one by one, so this header combines with the others that define them in any order. */
typedef unsigned int size_t;
#endif
#ifndef _VA_LIST
#define _VA_LIST
typedef char *va_list;
#endif
#ifndef NULL
#define NULL ((void *)0)
#endif

typedef struct _FILE {
  unsigned char _flags; /* the _F_ bits */
  unsigned char _spare;
  unsigned int _count;  /* bytes written, saturating */
} FILE;

/* Each flag is a separate bit, so one _flags byte can hold several at once. */
#define _F_READ 0x01
#define _F_WRITE 0x02
#define _F_CONSOLE 0x04
#define _F_EOF 0x10
#define _F_ERR 0x20

#define FOPEN_MAX 3
extern FILE _StreamArea[FOPEN_MAX];

#define stdin (&_StreamArea[0])
#define stdout (&_StreamArea[1])
#define stderr (&_StreamArea[2])

/* Lies outside 0-255, so a character result must be kept in an int to tell the two apart. */
#define EOF (-1)
#define BUFSIZ 256

int putchar(int c);
int fputc(int c, FILE *stream);
int putc(int c, FILE *stream);
int fputs(const char *s, FILE *stream);
int puts(const char *s);
int fflush(FILE *stream);
int getchar(void);
int fgetc(FILE *stream);
int getc(FILE *stream);
int feof(FILE *stream);
int ferror(FILE *stream);
void clearerr(FILE *stream);
size_t fwrite(const void *p, size_t size, size_t n, FILE *stream);

int printf(const char *format, ...);
int fprintf(FILE *stream, const char *format, ...);
int sprintf(char *s, const char *format, ...);
int snprintf(char *s, size_t n, const char *format, ...);
/* The v forms take a list the caller has already started with va_start; the caller also ends it. */
int vprintf(const char *format, va_list ap);
int vfprintf(FILE *stream, const char *format, va_list ap);
int vsprintf(char *s, const char *format, va_list ap);
int vsnprintf(char *s, size_t n, const char *format, va_list ap);

#endif
