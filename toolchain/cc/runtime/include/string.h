/* String and memory functions. */
#ifndef _STRING_H
#define _STRING_H

#ifndef _SIZE_T
#define _SIZE_T
typedef unsigned int size_t;
#endif
#ifndef NULL
#define NULL ((void *)0)
#endif

/* The two regions must not overlap; memmove is the one for shifting data within a buffer. */
void *memcpy(void *d, const void *s, size_t n);
void *memmove(void *d, const void *s, size_t n);
void *memset(void *d, int c, size_t n);
int memcmp(const void *a, const void *b, size_t n);
void *memchr(const void *s, int c, size_t n);
char *strcpy(char *d, const char *s);
/* Leaves d without a terminator when s has n or more characters: copying "abcd" with n = 4 writes
   just the four letters. */
char *strncpy(char *d, const char *s, size_t n);
char *strcat(char *d, const char *s);
/* Here n limits the characters taken from s, not the size of d, which needs room for strlen(d) + n
   + 1. */
char *strncat(char *d, const char *s, size_t n);
int strcmp(const char *a, const char *b);
int strncmp(const char *a, const char *b, size_t n);
char *strchr(const char *s, int c);
char *strrchr(const char *s, int c);
size_t strlen(const char *s);
char *strstr(const char *s, const char *t);
size_t strspn(const char *s, const char *set);
size_t strcspn(const char *s, const char *set);
char *strpbrk(const char *s, const char *set);

#endif
