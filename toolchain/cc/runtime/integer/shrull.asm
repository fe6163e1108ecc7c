; SHRULL: an unsigned long long on the stack shifted right by the count in A.
#include "llong_entry.inc"
	LL_SHIFT shrull, SHRULL, ___ll_shru
