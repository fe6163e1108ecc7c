; SHLLL: a long long on the stack shifted left by the count in A.
#include "llong_entry.inc"
	LL_SHIFT shlll, SHLLL, ___ll_shl
