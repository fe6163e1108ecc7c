/*
 * Reads decimal text through strtol, asking for no end pointer.
 */
#include <stdlib.h>

long atol(const char *s) { return strtol(s, (char **)0, 10); }
