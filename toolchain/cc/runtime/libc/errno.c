/*
 * Defines the one error variable, zero at start, that exp, log and fmod set on failure.
 */
#include <errno.h>

int errno;
