; SHRLL: a long long on the stack shifted right by the count in A, the sign copied in.
#include "llong_entry.inc"
	LL_SHIFT shrll, SHRLL, ___ll_shr
