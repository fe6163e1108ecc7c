/* The integer part of a double (toward zero), by clearing the fraction
   bits below the binary point. */
#ifndef _LIBC_TRUNC_PART_H
#define _LIBC_TRUNC_PART_H

double _trunc_part(double x);

#endif
