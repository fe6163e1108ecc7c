; FDIV: A = A / RL2 (singles). Every register but A is kept.
#include "flt_entry.inc"
	FLT_BINARY FDIV, ___flt_div
