/*
 * Hands vsnprintf a fixed bound of 65535, as the caller gives no size.
 */
#include <stdio.h>

int vsprintf(char *s, const char *format, va_list ap) { return vsnprintf(s, 65535u, format, ap); }
