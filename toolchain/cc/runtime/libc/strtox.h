/* The scanner strtol and strtoul share. */
#ifndef _LIBC_STRTOX_H
#define _LIBC_STRTOX_H

unsigned long _strtox(const char *s, char **end, int base, int *negative, int *overflow);

#endif
