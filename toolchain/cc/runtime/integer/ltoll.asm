; LTOLL: long in A to a long long, left on the stack for the caller to pop.
#include "llong_entry.inc"
	DBL_FROM_A ltoll, LTOLL, ___ll_from_s32, 32
