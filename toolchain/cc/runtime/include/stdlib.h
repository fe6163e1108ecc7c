/* General utilities. */
#ifndef _STDLIB_H
#define _STDLIB_H

#ifndef _SIZE_T
#define _SIZE_T
typedef unsigned int size_t;
#endif
#ifndef _WCHAR_T
#define _WCHAR_T
typedef unsigned short wchar_t;
#endif
#ifndef NULL
#define NULL ((void *)0)
#endif

#define EXIT_SUCCESS 0
#define EXIT_FAILURE 1
/* Equal to the largest 16-bit int, so adding 1 to it in int arithmetic overflows. */
#define RAND_MAX 32767

typedef struct { int quot; int rem; } div_t;
typedef struct { long quot; long rem; } ldiv_t;

void exit(int status);
void abort(void);
void _exit(int status);
/* INT_MIN has no positive counterpart: 32768 does not fit a 16-bit int. */
int abs(int j);
long labs(long j);
div_t div(int n, int d);
ldiv_t ldiv(long n, long d);
int atoi(const char *s);
long atol(const char *s);
long strtol(const char *s, char **end, int base);
unsigned long strtoul(const char *s, char **end, int base);
void *malloc(size_t n);
void *calloc(size_t n, size_t size);
/* On failure the result is null and the old block stays allocated, so keep p until the result has
   been checked. */
void *realloc(void *p, size_t n);
void free(void *p);
/* The comparison receives the addresses of two elements, not their values: for an array of char *
   it is handed pointers to char *. */
void qsort(void *base, size_t n, size_t size, int (*compare)(const void *, const void *));
void *bsearch(const void *key, const void *base, size_t n, size_t size, int (*compare)(const void *, const void *));
int rand(void);
void srand(unsigned int seed);

#endif
