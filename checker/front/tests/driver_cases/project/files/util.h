/*
 * Uses `byte` from config.h, which must be included first.
 */
#ifndef UTIL_H
#define UTIL_H
extern int scale(int value);
extern byte low(unsigned value);
#endif
