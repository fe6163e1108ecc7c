; CMPULL: compares two unsigned long longs: the flags of a signed compare of -1, 0 or 1 with 0.
#include "llong_entry.inc"
	DBL_COMPARE cmpull, CMPULL, ___ll_cmpu, 2
