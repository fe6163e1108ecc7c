/* A double's words, lowest first: w[3] holds the sign, the 11 exponent
   bits and the top 4 bits of the fraction. */
#ifndef _LIBC_DBL_BITS_H
#define _LIBC_DBL_BITS_H

union _Dbl {
  double d;
  unsigned int w[4];
};

#define _DBL_EXP(u) ((int)(((u).w[3] >> 4) & 0x7ff))
#define _DBL_SET_EXP(u, e) ((u).w[3] = (unsigned int)(((u).w[3] & 0x800fu) | ((unsigned int)(e) << 4)))

#endif
