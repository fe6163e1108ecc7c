; NEGLL: the negation of a long long on the stack, in its place.
#include "llong_entry.inc"
	LL_UNARY negll, NEGLL, ___ll_neg
