/*
 * Formats to stdout through vfprintf and passes its answer on.
 */
#include <stdio.h>

int vprintf(const char *format, va_list ap) { return vfprintf(stdout, format, ap); }
