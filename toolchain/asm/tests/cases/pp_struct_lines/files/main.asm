#define ONE 1

	.if (A == ONE) \
	   // joined
	.endif x
#include "inc.inc"
	.endf
#macro LOOP
	.repeat
	.endw
	.until (A)
#endm
	LOOP
	.endw
	NOP \
	.if (B)
	.endw
	.while (X)
	.switch (Y)
	.END
	.if (C)
