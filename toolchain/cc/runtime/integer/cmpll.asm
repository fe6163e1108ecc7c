; CMPLL: compares two long longs: the flags of a signed compare of -1, 0 or 1 with 0.
#include "llong_entry.inc"
	DBL_COMPARE cmpll, CMPLL, ___ll_cmp, 2
