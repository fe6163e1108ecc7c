/* ccores: -zmpa=Q2 */
/* The byte-offset walk with chunks of two words: many passes of the
   chunks, and exits from the second chunk as well as the first. */
#include "opt_ratio_walk.c"
