/*
 * Reads decimal text through strtol and narrows the long result to int.
 */
#include <stdlib.h>

int atoi(const char *s) { return (int)strtol(s, (char **)0, 10); }
